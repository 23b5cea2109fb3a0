#pragma once

#include <kova/core/containers/IArray.h>
#include <kova/core/object/CObject.h>
#include <kova/core/object/IComparable.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kova::test {

/// An element for containers, so that a test can write their contents as text. Letters sort without regard to case.
class Letter : public TObject<Letter>, public virtual IComparable {
public:
    explicit Letter(char letter, std::function<void()> onDestruction = {})
        : letter_(letter), onDestruction_(std::move(onDestruction)) {}

    ~Letter() override {
        if (onDestruction_) onDestruction_();
    }

    /// The object's letter; '-' for null.
    static char of(const IBase* object) { return object ? dynamic_cast<const Letter&>(*object).letter_ : '-'; }

    int32_t compareTo(const IBase* other) const override { return std::tolower(letter_) - std::tolower(of(other)); }

private:
    char letter_;
    std::function<void()> onDestruction_;
};

/// Holds one object for each letter, and one reference to it. '-' stands for null.
class Letters {
public:
    IBase* item(char letter) {
        P<IBase>& object = objects_[letter];
        if (!object && letter != '-') object = Letter::newInstance(letter);
        return object.get();
    }

    P<IArray> arrayOf(std::string_view letters) {
        P<IArray> array = createArray();
        for (const char letter : letters) array->add(item(letter));
        return array;
    }

    P<IEnum> enumOf(std::string_view letters) { return arrayOf(letters)->getEnum(); }

private:
    std::map<char, P<IBase>> objects_;
};

/// The letters that an enumerator has yet to deliver.
inline std::string spell(const P<IConstEnum>& source) {
    std::string letters;
    while (source->hasNext()) letters += Letter::of(source->next().get());
    return letters;
}

}  // namespace kova::test
