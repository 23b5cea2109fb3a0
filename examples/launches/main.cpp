/*
 * Counts its own launches: each run reads the number from settings.xml in the current folder,
 * starting from 0, and stores it increased by one.
 */
#include <kova/kova.h>

#include <cstdio>

using namespace kova;

int main() try {
    CURI file(*getSystem()->getCurrentFolder(), CURI("settings.xml"));
    P<IValueStore> settings = getValueStoreManager()->createValueStore(&file, AccessRead | AccessWrite);

    settings->setInt("launches", settings->getInt("launches", 0) + 1);
    std::printf("This is launch number %d.\n", settings->getInt("launches", 0));
} catch (const CException& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
