#include <kova/system/win32/detail/ReleaseFacts.h>
#include <kova/win32/SystemLibrary.h>

namespace kova::win32::detail {

namespace {

bool queryVersion(OSVERSIONINFOEXW& version, DWORD size) {
    version.dwOSVersionInfoSize = size;
    return GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version));
}

uint32_t queryArchitecture() {
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    return system.wProcessorArchitecture;
}

uint32_t queryProduct(DWORD major, DWORD minor) {
    const auto getProductInfo = findFunction<BOOL WINAPI(DWORD, DWORD, DWORD, DWORD, DWORD*)>(
        GetModuleHandleW(L"kernel32.dll"), "GetProductInfo");
    DWORD product = PRODUCT_UNDEFINED;
    if (getProductInfo) getProductInfo(major, minor, 0, 0, &product);
    return product;
}

const wchar_t* nameEdition(uint32_t product) {
    switch (product) {
    case PRODUCT_ULTIMATE: return L"Ultimate Edition";
    case PRODUCT_HOME_BASIC: return L"Home Basic Edition";
    case PRODUCT_HOME_PREMIUM: return L"Home Premium Edition";
    case PRODUCT_ENTERPRISE: return L"Enterprise Edition";
    case PRODUCT_BUSINESS: return L"Business Edition";
    case PRODUCT_STANDARD_SERVER: return L"Standard Edition";
    case PRODUCT_DATACENTER_SERVER: return L"Datacenter Edition";
    case PRODUCT_SMALLBUSINESS_SERVER: return L"Small Business Server";
    case PRODUCT_ENTERPRISE_SERVER: return L"Enterprise Edition";
    case PRODUCT_STARTER: return L"Starter Edition";
    case PRODUCT_DATACENTER_SERVER_CORE: return L"Datacenter Edition (core installation)";
    case PRODUCT_STANDARD_SERVER_CORE: return L"Standard Edition (core installation)";
    case PRODUCT_ENTERPRISE_SERVER_CORE: return L"Enterprise Edition (core installation)";
    case PRODUCT_ENTERPRISE_SERVER_IA64: return L"Enterprise Edition for Itanium-based Systems";
    case PRODUCT_WEB_SERVER: return L"Web Server Edition";
    case PRODUCT_CLUSTER_SERVER: return L"Cluster Server Edition";
    case PRODUCT_SMALLBUSINESS_SERVER_PREMIUM: return L"Small Business Server Premium Edition";
    case PRODUCT_STARTER_N: return L"Starter N Edition";
    case PRODUCT_PROFESSIONAL: return L"Professional";
    case PRODUCT_PROFESSIONAL_N: return L"Professional N Edition";
    case PRODUCT_STARTER_E: return L"Starter E Edition";
    case PRODUCT_HOME_BASIC_E: return L"Home Basic E Edition";
    case PRODUCT_HOME_PREMIUM_E: return L"Premium E Edition";
    case PRODUCT_PROFESSIONAL_E: return L"Professional E Edition";
    case PRODUCT_ENTERPRISE_E: return L"Enterprise E Edition";
    case PRODUCT_ULTIMATE_E: return L"Ultimate E Edition";
    default: return L"";
    }
}

std::wstring nameNT6Product(const ReleaseFacts& facts) {
    switch (facts.minor) {
    case 0: return facts.isWorkstation ? L"Windows Vista " : L"Windows Server 2008 ";
    case 1: return facts.isWorkstation ? L"Windows 7 " : L"Windows Server 2008 R2 ";
    case 2: return facts.isWindows81 ? L"Windows 8.1 " : L"Windows 8 ";
    default: return L"";
    }
}

std::wstring nameNT52Product(const ReleaseFacts& facts) {
    if (facts.isServer2003R2) return L"Windows Server 2003 R2, ";
    if (facts.suites & VER_SUITE_STORAGE_SERVER) return L"Windows Storage Server 2003";
    if (facts.suites & VER_SUITE_WH_SERVER) return L"Windows Home Server";
    if (facts.isWorkstation && facts.architecture == PROCESSOR_ARCHITECTURE_AMD64) {
        return L"Windows XP Professional x64 Edition";
    }
    return L"Windows Server 2003, ";
}

std::wstring nameNT52ServerEdition(const ReleaseFacts& facts) {
    const bool datacenter = facts.suites & VER_SUITE_DATACENTER, enterprise = facts.suites & VER_SUITE_ENTERPRISE;
    if (facts.architecture == PROCESSOR_ARCHITECTURE_IA64) {
        if (datacenter) return L"Datacenter Edition for Itanium-based Systems";
        return enterprise ? L"Enterprise Edition for Itanium-based Systems" : L"";
    }
    if (facts.architecture == PROCESSOR_ARCHITECTURE_AMD64) {
        if (datacenter) return L"Datacenter x64 Edition";
        return enterprise ? L"Enterprise x64 Edition" : L"Standard x64 Edition";
    }
    if (facts.suites & VER_SUITE_COMPUTE_SERVER) return L"Compute Cluster Edition";
    if (datacenter) return L"Datacenter Edition";
    if (enterprise) return L"Enterprise Edition";
    return facts.suites & VER_SUITE_BLADE ? L"Web Edition" : L"Standard Edition";
}

std::wstring nameNT52(const ReleaseFacts& facts) {
    const std::wstring product = nameNT52Product(facts);
    const std::wstring edition = facts.isWorkstation ? L"" : nameNT52ServerEdition(facts);
    return product + (edition.empty() || product.ends_with(L' ') ? L"" : L", ") + edition;
}

std::wstring nameNT50Edition(const ReleaseFacts& facts) {
    if (facts.isWorkstation) return L"Professional";
    if (facts.suites & VER_SUITE_DATACENTER) return L"Datacenter Server";
    return facts.suites & VER_SUITE_ENTERPRISE ? L"Advanced Server" : L"Server";
}

std::wstring nameProductAndEdition(const ReleaseFacts& facts) {
    if (facts.major == 6) return nameNT6Product(facts) + nameEdition(facts.product);
    if (facts.major != 5) return L"";
    switch (facts.minor) {
    case 0: return L"Windows 2000 " + nameNT50Edition(facts);
    case 1: return facts.suites & VER_SUITE_PERSONAL ? L"Windows XP Home Edition" : L"Windows XP Professional";
    case 2: return nameNT52(facts);
    default: return L"";
    }
}

}  // namespace

bool isVersionEqual(uint16_t major, uint16_t minor, uint16_t servicePackMajor) {
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof version;
    version.dwMajorVersion = major;
    version.dwMinorVersion = minor;
    version.wServicePackMajor = servicePackMajor;
    DWORD fields = 0;
    DWORDLONG conditions = 0;
    for (const DWORD field : {VER_MAJORVERSION, VER_MINORVERSION, VER_SERVICEPACKMAJOR}) {
        fields |= field;
        conditions = VerSetConditionMask(conditions, field, VER_EQUAL);
    }
    return VerifyVersionInfoW(&version, fields, conditions);
}

std::optional<ReleaseFacts> queryRelease() {
    OSVERSIONINFOEXW version{};
    if (!queryVersion(version, sizeof version) && !queryVersion(version, sizeof(OSVERSIONINFOW))) return std::nullopt;
    return ReleaseFacts{
        .platformId = version.dwPlatformId,
        .major = version.dwMajorVersion,
        .minor = version.dwMinorVersion,
        .build = version.dwBuildNumber,
        .servicePack = version.szCSDVersion,
        .servicePackMajor = version.wServicePackMajor,
        .servicePackMinor = version.wServicePackMinor,
        .isWorkstation = version.wProductType == VER_NT_WORKSTATION,
        .suites = version.wSuiteMask,
        .architecture = queryArchitecture(),
        .product = queryProduct(version.dwMajorVersion, version.dwMinorVersion),
        .isServer2003R2 = GetSystemMetrics(SM_SERVERR2) != 0,
        .isWindows81 = isVersionEqual(6, 3, 0),
    };
}

String describeRelease(const std::optional<ReleaseFacts>& facts) {
    if (!facts) return L"unsupported Windows verison.";
    if (facts->platformId != VER_PLATFORM_WIN32_NT || facts->major <= 4) {
        return L"unsupported Windows verison. (Windows is older than W2000)";
    }
    std::wstring text = L"Microsoft " + nameProductAndEdition(*facts);
    if (!facts->servicePack.empty()) text += L' ' + facts->servicePack;
    text += L" (build " + std::to_wstring(facts->build) + L')';
    if (facts->major >= 6 && facts->architecture == PROCESSOR_ARCHITECTURE_AMD64) text += L", 64-bit";
    if (facts->major >= 6 && facts->architecture == PROCESSOR_ARCHITECTURE_INTEL) text += L", 32-bit";
    return makeWCharString(text);
}

OSVersionInfo toVersionInfo(const std::optional<ReleaseFacts>& facts) {
    if (!facts) return {.name = describeRelease(facts)};
    return {
        .major = facts->major,
        .minor = facts->isWindows81 ? 3 : facts->minor,
        .build = facts->build,
        .platformId = facts->platformId,
        .servicePackMajor = facts->servicePackMajor,
        .servicePackMinor = facts->servicePackMinor,
        .isNT = facts->platformId == VER_PLATFORM_WIN32_NT,
        .name = describeRelease(facts),
    };
}

}  // namespace kova::win32::detail
