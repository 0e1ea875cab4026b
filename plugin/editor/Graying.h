#pragma once

class DrovaBase;
class IGraphics;

/// After a change of one parameter, greys the controls that it has left without effect and brings
/// back those that have one again. [plug-in lock held]
void UpdateGraying(IGraphics& graphics, const DrovaBase& plug, int changedParameter);
