#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/rtas/RTASTypes.h"

/// A rectangle of the host's plug-in window, with the views that lie inside it. All views of a
/// window share its coordinates. [editor thread]
class CPlugInView {
 public:
  virtual ~CPlugInView() = default;

  void SetSize(int width, int height);
  /// A view that is not enabled does not draw. Applies to the sub-views too.
  void SetEnabled(bool enabled);

  /// Creates the view that a template such as "!ClassName[('NoID')]" names, and keeps it. The
  /// position counts from this view's corner. Null when no such class is registered.
  CPlugInView* AddSubView(std::string_view viewTemplate, int x, int y, int width, int height);

  /// Has this view and its sub-views draw what they have of `area`.
  void Update(const HostRect& area);

 protected:
  virtual void DrawArea(const HostRect& /*area*/) {}

 private:
  HostRect bounds_;
  bool enabled_ = true;
  std::vector<std::unique_ptr<CPlugInView>> subViews_;
};

/// A view that is laid out by code and only holds others.
class CNoResourceView : public CPlugInView {};

/// A view of a class that the plug-in registers, and that draws itself.
class CCustomView : public CPlugInView {
 public:
  using Factory = std::unique_ptr<CCustomView> (*)();

  /// Replaces an earlier class of the same name.
  static void RegisterViewClass(std::string_view name, Factory factory);
  static void ForgetViewClasses();

 protected:
  void DrawArea(const HostRect& area) override = 0;
};
