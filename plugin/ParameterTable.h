#pragma once

class DrovaBase;

/// The partial count of the first choice of Num Partials, and all that the modes which work on the
/// input have.
inline constexpr int kFewestPartials = 5;

/// Gives each of a new instance's parameters its name, range, default and texts.
void SetUpParameters(DrovaBase& plug);
