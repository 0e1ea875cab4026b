#pragma once

// The module's instance handle, through which the editor finds its images and its folder. Each
// binding sets it when the module is loaded; until then it is null.

void SetModuleHandle(void* instance);
void* GetModuleInstance();
