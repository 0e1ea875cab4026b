#pragma once

#include <cstdint>

#include "platform/aax/AAX_ICollection.h"

/// Runs the described creation procedures for the host, which cannot catch their exceptions.
class AAX_IClassFactory {
 public:
  virtual ~AAX_IClassFactory() = default;

  virtual AAXResult Create(AAXCreateProcedure procedure, CACFUnknown*& object) = 0;
};

// The module's exports, in the order of a session. Each answers kAAXUnexpected in place of an
// exception, and kAAXNullObject for a null argument.
extern "C" {

/// The version of these interfaces.
AAXResult ACFGetSDKVersion(uint64_t* version);
/// Has the module describe itself. On success `described` is the collection, otherwise null.
AAXResult ACFRegisterPlugin(AAX_ICollection* collection, AAX_ICollection** described);
/// Lists the classes that have a factory; kAAXNo behind the last.
AAXResult ACFRegisterComponent(uint32_t index, uint32_t* classID);
AAXResult ACFStartup();
/// Only between start-up and shut-down. The factory lives as long as the module.
AAXResult ACFGetClassFactory(uint32_t classID, AAX_IClassFactory** factory);
AAXResult ACFShutdown();
/// kAAXNo while the host holds an object of the module.
AAXResult ACFCanUnloadNow();
}
