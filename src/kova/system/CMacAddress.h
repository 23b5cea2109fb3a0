#pragma once

#include <kova/core/object/CObject.h>
#include <kova/text/string/String.h>

#include <array>
#include <cstdint>

namespace kova {

/// The hardware address of a network adapter.
class CMacAddress : public TObject<CMacAddress> {
public:
    /// All zeros.
    CMacAddress() = default;

    /// Copies six bytes, in network order. Throws CInvalidArgError for null.
    explicit CMacAddress(const uint8_t* bytes);

    /// Throws as `parse` does.
    explicit CMacAddress(const String& text) { parse(text); }

    /// Reads six pairs of hexadecimal digits, all joined by "-", by ":" or by nothing.
    /// Any other text throws CException and changes nothing.
    void parse(const String& text);

    /// As "00-1A-2B-3C-4D-5E".
    String toString() const override;

private:
    std::array<uint8_t, 6> bytes_ = {};
};

}  // namespace kova
