/*
 * Times two core operations against their standard library counterparts: returning a counted
 * reference, and finding a value by name. Each row builds its data before it calls race, so the
 * measured time covers just the repeated lambdas.
 */
#include <kova/core/containers/IArray.h>
#include <kova/core/values/BoxedValues.h>
#include <kova/core/values/CValueList.h>

#include "Race.h"

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using namespace kova;

namespace bench {

namespace {

void reference() {
    const P<IArray> ours = createArray();
    const auto theirs = std::make_shared<int>();
    race("reference", repeat([&] { return ours; }), repeat([&] { return theirs; }));
}

void lookup() {
    // The index picks the prefix and also makes the name unique: 5 gives "user.recent5".
    const wchar_t* const groups[] = {L"window.", L"user.recent", L"Column", L"net.proxy.host"};
    std::vector<std::wstring> names;
    for (int i = 0; i < 10'000; ++i) names.push_back(groups[i % std::size(groups)] + std::to_wstring(i));

    const P<IValueList> list = CValueList::newInstance(true);
    std::unordered_map<std::wstring, P<IBase>> map;
    // Both containers get the same object for a name, which lets the check below compare by
    // identity.
    for (const std::wstring& name : names) list->set(makeWCharString(name), (map[name] = CInt::newInstance(1)).get());

    // Neither side is asked with the very objects that it holds, nor in the order in which it got them.
    std::ranges::shuffle(names, std::mt19937());
    std::vector<String> strings;
    for (const std::wstring& name : names) strings.push_back(makeWCharString(name));
    require(list->get(strings[0]) == map.at(names[0]), "finding a name");

    // The counter belongs to the lambda and wraps around, so successive calls ask for different
    // names.
    race("lookup", repeat([&, i = size_t{0}]() mutable { return list->get(strings[i++ % strings.size()]); }),
         repeat([&, i = size_t{0}]() mutable { return map.find(names[i++ % names.size()])->second; }));
}

}  // namespace

void raceCore() {
    reference();
    lookup();
}

}  // namespace bench
