/*
 * A click reads the parameter's current choice, adds one and commits the result as a fraction of
 * the last choice.
 */
#include "plugin/editor/ZSClickMenu.h"

#include "framework/IParameter.h"

ZSClickMenu::ZSClickMenu(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& font,
                         const char* fixedText, ETextAlign align, ZSHelpPanel* helpPanel,
                         const char* helpText)
    : ZSBaseControl(plug, box, paramIndex, font, fixedText, align, helpPanel, helpText) {
  SetDoubleClickAsClick(true);
}

void ZSClickMenu::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  const IParameter* const parameter = GetParameter();
  if (!parameter) return;
  const int last = parameter->CountValueTexts() - 1;
  const int next = parameter->GetInt() + 1;
  // With three choices, 0 goes to 0.5, 1 to 1.0 and 2 back to 0.0. A single choice makes last 0,
  // and the test then avoids the division.
  CommitValue(next <= last ? static_cast<double>(next) / last : 0.0);
}

bool ZSClickMenu::Render(IGraphics& graphics) {
  DrawValue(graphics, GetDrawBox());
  return true;
}
