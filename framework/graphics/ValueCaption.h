#pragma once

#include "framework/ITextBuf.h"

class IParameter;

/// A parameter's current value as the user reads it, with a blank and its unit when `withLabel`.
ITextBuf ValueCaption(const IParameter& parameter, bool withLabel);
