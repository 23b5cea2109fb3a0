/*
 * Constructing a Role enters its function in a map under its name, and `commandLine` writes that
 * name and an argument behind an option. ChildProcess starts a program with that line, and there
 * `playIfAsked` finds the function again and calls it.
 */
#include <support/ChildProcess.h>

#include <map>
#include <stdexcept>

namespace kova::test {

namespace {

constexpr std::wstring_view roleOption = L" --role=";

// A local static exists by the first call, so Roles at namespace scope can register in whatever
// order the source files are initialized.
std::map<std::wstring, Role::Play>& roles() {
    static std::map<std::wstring, Role::Play> byName;
    return byName;
}

}  // namespace

std::wstring thisProgram() {
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return program;
}

Role::Role(std::wstring name, Play play) : name_(std::move(name)) { roles()[name_] = play; }

std::wstring Role::commandLine(const std::wstring& argument, const std::wstring& program) const {
    return L"\"" + program + L"\"" + std::wstring(roleOption) + name_ + L":" + argument;
}

// The name ends at the first colon and the rest is the argument: " --role=echo:a:b" plays "echo"
// with "a:b". An unregistered name makes `at` throw.
std::optional<int> Role::playIfAsked() {
    const std::wstring line = GetCommandLineW();
    const size_t option = line.find(roleOption);
    if (option == std::wstring::npos) return std::nullopt;
    const size_t name = option + roleOption.size();
    const size_t colon = line.find(L':', name);
    return roles().at(line.substr(name, colon - name))(line.substr(colon + 1));
}

ChildProcess::ChildProcess(const Role& role, const std::wstring& argument, const std::wstring& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, role.commandLine(argument, program).data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started)) {
        throw std::runtime_error("The child process did not start.");
    }
    const win32::KernelHandle thread(started.hThread);
    process_.reset(started.hProcess);
}

DWORD ChildProcess::wait() {
    WaitForSingleObject(process_.get(), INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process_.get(), &exitCode);
    return exitCode;
}

void ChildProcess::kill() {
    // Termination is only requested here, hence the wait. If the process has already ended, both
    // calls return at once.
    TerminateProcess(process_.get(), 1);
    wait();
}

}  // namespace kova::test
