#pragma once

#include <kova/core/object/CObject.h>
#include <kova/system/IProcessorInformation.h>

#include <functional>

namespace kova::win32 {

class CProcessorInformation : public TObject<CProcessorInformation>, public virtual IProcessorInformation {
public:
    struct Registers {
        uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
    };

    /// Answers as the CPUID instruction does for a leaf, at its sub-leaf 0.
    using Cpuid = std::function<Registers(uint32_t leaf)>;

    /// Describes the processor that this runs on.
    CProcessorInformation();

    /// Describes any processor. It is asked only for leaves that it has.
    CProcessorInformation(const Cpuid& cpuid, int32_t processorCount);

    String getVendor() const override { return vendor_; }
    String getBrand() const override { return brand_; }
    int32_t getStepping() const override { return bits(signature_.eax, 0, 3); }
    int32_t getModel() const override { return bits(signature_.eax, 4, 7); }
    int32_t getFamily() const override { return bits(signature_.eax, 8, 11); }
    int32_t getProcessorType() const override { return bits(signature_.eax, 12, 13); }
    int32_t getExtendedModel() const override { return bits(signature_.eax, 16, 19); }
    int32_t getExtendedFamily() const override { return bits(signature_.eax, 20, 27); }
    int32_t getBrandIndex() const override { return bits(signature_.ebx, 0, 7); }
    int32_t getCacheLineSize() const override { return bits(l2Cache_, 0, 7); }
    int32_t getL2Associativity() const override { return bits(l2Cache_, 12, 15); }
    int32_t getL2CacheSize() const override { return bits(l2Cache_, 16, 31); }
    int32_t getProcessorCount() const override { return processorCount_; }
    int32_t getCoresPerPackage() const override { return coresPerPackage_; }

private:
    static int32_t bits(uint32_t value, int lowest, int highest) {
        return static_cast<int32_t>(value << (31 - highest) >> (31 - highest + lowest));
    }

    String vendor_;
    String brand_ = String::empty();
    Registers signature_;
    uint32_t l2Cache_ = 0;
    int32_t processorCount_;
    int32_t coresPerPackage_ = 0;
};

}  // namespace kova::win32
