#include <kova/system/win32/CProcessorInformation.h>
#include <kova/system/win32/detail/Surroundings.h>

#include <cstring>

#include <cpuid.h>

namespace kova::win32 {

namespace {

using Registers = CProcessorInformation::Registers;

// The first leaf of each range names its last one. Beyond that, a processor answers with another leaf's data.
enum Leaf : uint32_t {
    VendorLeaf = 0,
    SignatureLeaf = 1,
    CachesLeaf = 4,
    ExtendedRangeLeaf = 0x80000000,
    FirstBrandLeaf = 0x80000002,
    LastBrandLeaf = 0x80000004,
    L2CacheLeaf = 0x80000006,
};

Registers executeCpuid(uint32_t leaf) {
    Registers answer;
    __cpuid_count(leaf, 0, answer.eax, answer.ebx, answer.ecx, answer.edx);
    return answer;
}

/// The bytes of some registers, up to the first 0.
template <class Packed>
String textOf(const Packed& registers) {
    char text[sizeof registers + 1] = {};
    std::memcpy(text, &registers, sizeof registers);
    return makeCPString(text);
}

}  // namespace

CProcessorInformation::CProcessorInformation() : CProcessorInformation(executeCpuid, detail::countProcessors()) {}

CProcessorInformation::CProcessorInformation(const Cpuid& cpuid, int32_t processorCount)
    : processorCount_(processorCount) {
    const Registers basic = cpuid(VendorLeaf);
    const uint32_t vendor[] = {basic.ebx, basic.edx, basic.ecx};
    vendor_ = textOf(vendor);
    if (basic.eax >= SignatureLeaf) signature_ = cpuid(SignatureLeaf);
    if (basic.eax >= CachesLeaf) {
        const uint32_t firstCache = cpuid(CachesLeaf).eax;
        if (bits(firstCache, 4, 7) != 0) coresPerPackage_ = bits(firstCache, 26, 31) + 1;
    }

    const uint32_t lastExtended = cpuid(ExtendedRangeLeaf).eax;
    if (lastExtended >= LastBrandLeaf) {
        const Registers brand[] = {cpuid(FirstBrandLeaf), cpuid(FirstBrandLeaf + 1), cpuid(LastBrandLeaf)};
        brand_ = textOf(brand).trim();
    }
    if (lastExtended >= L2CacheLeaf) l2Cache_ = cpuid(L2CacheLeaf).ecx;
}

}  // namespace kova::win32
