/*
 * The constructor saves and lowers the soft file-size limit and ignores SIGXFSZ; the destructor
 * puts back both as saved.
 */
#include "DiscoPieno.h"

#include <csignal>

DiscoPieno::DiscoPieno(rlim_t limite) {
    getrlimit(RLIMIT_FSIZE, &prima_);
    rlimit ridotto = prima_;
    ridotto.rlim_cur = limite;
    setrlimit(RLIMIT_FSIZE, &ridotto);
    segnale_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing us
}

DiscoPieno::~DiscoPieno() {
    setrlimit(RLIMIT_FSIZE, &prima_);
    std::signal(SIGXFSZ, segnale_);
}
