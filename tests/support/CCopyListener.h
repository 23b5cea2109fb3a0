#pragma once

#include <kova/storage/streams/IFileCopyListener.h>

#include <support/Test.h>

#include <functional>
#include <string>

namespace kova::test {

/// Writes down what it hears, as "3/10 " or "name:3/10 ", and then gives the answer of `goOn`.
class CCopyListener : public CObject, public virtual IFileCopyListener {
public:
    bool onCopyProgress(uint64_t done, uint64_t total) override {
        heard += std::to_string(done) + "/" + std::to_string(total) + " ";
        return goOn(done);
    }

    bool onFileCopyProgress(const String& name, uint64_t done, uint64_t total) override {
        heard += utf8(name) + ":";
        return onCopyProgress(done, total);
    }

    std::function<bool(uint64_t done)> goOn = [](uint64_t) { return true; };
    std::string heard;
};

}  // namespace kova::test
