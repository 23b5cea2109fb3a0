#include <support/Threads.h>

#include <list>
#include <stdexcept>

#include <process.h>

namespace kova::test {

Event::Event(const std::wstring& name)
    : handle_(CreateEventW(nullptr, TRUE, FALSE, name.empty() ? nullptr : name.c_str())) {}

void Event::set() { SetEvent(handle_.get()); }

bool Event::wait(DWORD milliseconds) const { return WaitForSingleObject(handle_.get(), milliseconds) == WAIT_OBJECT_0; }

Thread::Thread(std::function<void()> body) : body_(std::move(body)) {
    handle_.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, enter, this, 0, nullptr)));
    if (!handle_) throw std::runtime_error("The thread did not start.");
}

unsigned WINAPI Thread::enter(void* context) {
    auto* self = static_cast<Thread*>(context);
    return self->failure_.run(self->body_) ? 0 : 1;
}

Thread::~Thread() { WaitForSingleObject(handle_.get(), INFINITE); }

void Thread::join() {
    WaitForSingleObject(handle_.get(), INFINITE);
    failure_.rethrow();
}

void runTogether(int count, const std::function<void(int)>& body) {
    Event go;
    std::list<Thread> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            go.wait();
            body(index);
        });
    }
    go.set();
    for (Thread& thread : threads) thread.join();
}

}  // namespace kova::test
