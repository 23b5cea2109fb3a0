#pragma once

#include <kova/win32/UniqueHandle.h>

#include <optional>
#include <string>

namespace kova::test {

/// The path of the test program.
std::wstring thisProgram();

/// A part that the test program plays, in place of running its tests, when it is started as a `ChildProcess`.
/// Define one at namespace scope. What `play` returns is the exit code.
class Role {
public:
    using Play = int (*)(const std::wstring& argument);

    Role(std::wstring name, Play play);

    /// The command line that makes this program, or the copy of it at `program`, play the role.
    std::wstring commandLine(const std::wstring& argument = {}, const std::wstring& program = thisProgram()) const;

    /// Plays the role that this process's command line names, if it names one.
    static std::optional<int> playIfAsked();

private:
    std::wstring name_;
};

/// A second process of the test program, which is killed if it outlives this object.
class ChildProcess {
public:
    explicit ChildProcess(const Role& role, const std::wstring& argument = {},
                          const std::wstring& program = thisProgram());
    ~ChildProcess() { kill(); }

    /// Waits for the end and returns the exit code.
    DWORD wait();

    /// Ends the process at once, and waits until it is gone.
    void kill();

private:
    win32::KernelHandle process_;
};

}  // namespace kova::test
