// A short tour of the framework. It works in a temporary folder of its own, and removes that at the end.
#include <kova/kova.h>

#include <cstdio>

using namespace kova;

namespace {

void show(const char* topic, const String& text) {
    // The converted text is a temporary that lives until printf returns, so the pointer stays
    // valid for the call.
    std::printf("%-8s %s\n", topic, static_cast<const char*>(toUTF8(text)->getData()));
}

void text() {
    const String greeting = L"Grüße, " + makeUTF8String("мир");
    CStringFormat format("%s has %d characters");
    show("text", format.doString(greeting->toUpperCase()).doInt(greeting->getLength()).toString());
}

void uri() {
    const CURI picture(CURI("http://example.org/docs/guide/"), CURI("../images/first%20steps.png"));
    show("URI", picture.toString() + " names " + picture.getName());
}

void file(const IURI& folder) {
    const CURI note(folder, CURI("note.txt"));
    // 11 is the length of the text without its terminator, so the file holds no null.
    openOutStream(&note)->write("Hello, disk", 11);

    char bytes[64];
    const int32_t count = openInStream(&note)->read(bytes, sizeof bytes);
    // The bytes read are not terminated, so the count has to go along.
    show("file", makeUTF8String(bytes, count));
}

void setting(const IURI& folder) {
    const CURI settings(folder, CURI("settings.xml"));
    getValueStoreManager()->createValueStore(&settings, AccessRead | AccessWrite)->setString("theme", "dark");
    // A new store with "light" as the default: printing "dark" shows that the value was really
    // found.
    show("setting", "theme is " + getValueStoreManager()->createValueStore(&settings)->getString("theme", "light"));
}

void listing(const IURI& folder) {
    for (auto entry = getFileSystemManager()->openFolderCursor(&folder); entry->next();) {
        show("folder", entry->getName() + ", " + int64ToString(entry->getSize()) + " bytes");
    }
}

class CFarewell : public TObject<CFarewell>, public virtual IAction {
public:
    void execute() override {
        show("action", "run by the message loop on " + getSystem()->getOSName());
        // Ends the loop that action started; without it, run would keep waiting.
        getSystem()->quit();
    }
};

void action() {
    getSystem()->postAction(CFarewell::newInstance().get());
    getSystem()->run();
}

}  // namespace

int main() try {
    const P<IURI> folder = getSystem()->createTempFolder("tour", "");
    text();
    uri();
    file(*folder);
    setting(*folder);
    // Comes after file and setting, so that there are files to list.
    listing(*folder);
    action();
    return getSystem()->deleteFolderTree(folder.get()) ? 0 : 1;
} catch (const CException& error) {
    show("error", error.getDescription());
    return 1;
}
