#pragma once

class DrovaBase;

/// Gives each of a new instance's parameters its name, range, default and texts.
void SetUpParameters(DrovaBase& plug);
