#pragma once

#include <csignal>

namespace standin {

// While it lives, no signal reaches this thread.
class HeldSignals {
public:
    HeldSignals() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &former);
    }
    ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &former, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t former;
};

}  // namespace standin
