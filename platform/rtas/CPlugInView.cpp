/*
 * Builds a tree of views from registered classes and draws it. AddSubView looks up the factory by
 * the name in a template, so a class must be registered first; each view owns its sub-views.
 * Update passes an area down the tree, narrowing it at every level.
 */
#include "platform/rtas/CPlugInView.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace {

std::map<std::string, CCustomView::Factory, std::less<>>& ViewClasses() {
  // Created on first use, so registering works even during static initialisation.
  static std::map<std::string, CCustomView::Factory, std::less<>> classes;
  return classes;
}

std::unique_ptr<CPlugInView> CreateView(std::string_view viewTemplate) {
  if (!viewTemplate.starts_with('!')) return nullptr;
  viewTemplate.remove_prefix(1);
  // Without a '[' the whole rest is the name, since find then gives npos.
  const auto found = ViewClasses().find(viewTemplate.substr(0, viewTemplate.find('[')));
  return found == ViewClasses().end() ? nullptr : found->second();
}

}  // namespace

void CPlugInView::SetSize(int width, int height) {
  bounds_.right = static_cast<int16_t>(bounds_.left + width);
  bounds_.bottom = static_cast<int16_t>(bounds_.top + height);
}

void CPlugInView::SetEnabled(bool enabled) {
  enabled_ = enabled;
  for (const auto& view : subViews_) view->SetEnabled(enabled);
}

CPlugInView* CPlugInView::AddSubView(std::string_view viewTemplate, int x, int y, int width,
                                     int height) {
  std::unique_ptr<CPlugInView> view = CreateView(viewTemplate);
  if (!view) return nullptr;
  // The corner comes first, because SetSize counts from it: with a parent at 100, x = 20 and a
  // width of 50 give 120 to 170.
  view->bounds_.left = static_cast<int16_t>(bounds_.left + x);
  view->bounds_.top = static_cast<int16_t>(bounds_.top + y);
  view->SetSize(width, height);
  return subViews_.emplace_back(std::move(view)).get();
}

void CPlugInView::Update(const HostRect& area) {
  const HostRect part = {std::max(area.top, bounds_.top), std::max(area.left, bounds_.left),
                         std::min(area.bottom, bounds_.bottom),
                         std::min(area.right, bounds_.right)};
  // A disabled view also stops its sub-views here, whatever their own state.
  if (!enabled_ || part.top >= part.bottom || part.left >= part.right) return;
  DrawArea(part);
  // After the view itself, so sub-views are painted over it, and later ones over earlier ones.
  for (const auto& view : subViews_) view->Update(part);
}

void CCustomView::RegisterViewClass(std::string_view name, Factory factory) {
  ViewClasses()[std::string(name)] = factory;
}

void CCustomView::ForgetViewClasses() { ViewClasses().clear(); }
