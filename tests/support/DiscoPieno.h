#pragma once

#include <sys/resource.h>

// Files cannot grow past limite bytes while it lives, as on a full disk; this
// binds the superuser too. A write past the limit fails with EFBIG.
class DiscoPieno {
public:
    explicit DiscoPieno(rlim_t limite);
    ~DiscoPieno();
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;

private:
    rlimit prima_{};
    void (*segnale_)(int) = nullptr;
};
