#pragma once

#include <kova/text/string/String.h>

#include <cstdint>

namespace kova {

/// What the processor tells of itself; an empty text or 0 for what it does not. The object never changes.
class IProcessorInformation : public virtual IBase {
public:
    /// The maker's twelve characters, and the model's name without blanks at its ends.
    virtual String getVendor() const = 0;
    virtual String getBrand() const = 0;

    /// The fields of the signature, each as it stands: the extended ones are not added in.
    virtual int32_t getStepping() const = 0;
    virtual int32_t getModel() const = 0;
    virtual int32_t getFamily() const = 0;
    virtual int32_t getProcessorType() const = 0;
    virtual int32_t getExtendedModel() const = 0;
    virtual int32_t getExtendedFamily() const = 0;
    virtual int32_t getBrandIndex() const = 0;

    /// Of the second-level cache: a line in bytes, the processor's code for its associativity, and its kilobytes.
    virtual int32_t getCacheLineSize() const = 0;
    virtual int32_t getL2Associativity() const = 0;
    virtual int32_t getL2CacheSize() const = 0;

    /// The logical processors that Windows counts, and the cores that one package has room for.
    virtual int32_t getProcessorCount() const = 0;
    virtual int32_t getCoresPerPackage() const = 0;
};

}  // namespace kova
