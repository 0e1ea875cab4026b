#pragma once

/// What the help panel says about a parameter's control; "" for an unknown parameter.
const char* HelpTextFor(int parameter);
