/*
 * Writes a text report when one of the signals in kSignals hits the process, then lets the signal
 * end it. Install does the work that may allocate ahead of time: it fills the fixed buffers, warms
 * up the unwinder and registers Handle. NoteScene and NoteFrame keep the current scene and frame
 * in globals as the program runs. At a crash Handle only reads those globals, builds a file name
 * on the stack and writes through raw descriptors.
 */
#include "engine/platform/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

// Fixed buffers: the handler reads them without allocating or locking.
char g_folder[1024];
char g_header[512];
char g_scene[128];
// Atomic so the handler reads a whole value whichever thread it interrupts; relaxed is enough
// because no other data is published through it.
std::atomic<uint64_t> g_frame{0};
bool g_installed = false;

// Handle's chain of names ends in SIGILL without a test, so a signal added here needs its own
// branch there.
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void Put(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        // write may take only part of the text, so the loop goes on from where it stopped; an
        // error leaves the rest unwritten.
        ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Unsigned decimal without printf (not async-signal-safe).
void PutNumber(int fd, uint64_t value) {
    // The largest uint64_t has 20 digits, so it fits with the terminator. Digits fill from the end
    // backwards, and the do-while makes 0 print as "0".
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    do {
        digits[--i] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && i > 0);
    Put(fd, digits + i);
}

// "YYYYMMDD-HHMMSS" (UTC) of `seconds` into `out`; plain arithmetic, safe in a handler.
size_t Stamp(uint64_t seconds, char* out) {
    // For 1000000000 seconds, days is 11574 and rest 6400, giving era 5, doe 557, yoe 1, doy 192
    // and mp 6: 9 September 2001, 01:46:40, or "20010909-014640".
    const int64_t days = static_cast<int64_t>(seconds / 86400);
    uint64_t rest = seconds % 86400;
    // Civil date from a day count (Howard Hinnant's algorithm).
    const int64_t z = days + 719468;
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March here, putting the leap day last; January and February therefore
    // belong to the next calendar year, hence the +1 below.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    const int64_t fields[] = {year,
                              month,
                              day,
                              static_cast<int64_t>(rest / 3600),
                              static_cast<int64_t>(rest / 60 % 60),
                              static_cast<int64_t>(rest % 60)};
    const int widths[] = {4, 2, 2, 2, 2, 2};
    size_t n = 0;
    for (int f = 0; f < 6; ++f) {
        if (f == 3)
            out[n++] = '-';
        // Dividing d times brings the highest digit out first and pads with zeros, so month 9
        // becomes "09". No terminator is written.
        for (int d = widths[f] - 1; d >= 0; --d) {
            int64_t v = fields[f];
            for (int k = 0; k < d; ++k)
                v /= 10;
            out[n++] = static_cast<char>('0' + v % 10);
        }
    }
    return n;
}

void Handle(int sig) {
    // The report's name comes from the clock at the crash; time() is async-signal-safe.
    const uint64_t now = static_cast<uint64_t>(::time(nullptr));
    // The extra 40 bytes cover the prefix (6), the stamp (15) and ".txt" with its terminator (5).
    char path[sizeof g_folder + 40];
    size_t len = std::strlen(g_folder);
    std::memcpy(path, g_folder, len);
    const char prefix[] = "crash-";
    std::memcpy(path + len, prefix, sizeof prefix - 1);
    len += sizeof prefix - 1;
    len += Stamp(now, path + len);
    std::memcpy(path + len, ".txt", 5);

    // O_EXCL keeps an existing report: a second crash in the same second, or a missing folder,
    // ends in the stderr line only.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        Put(fd, g_header);
        Put(fd, "signal: ");
        Put(fd, sig == SIGSEGV   ? "SIGSEGV"
                : sig == SIGABRT ? "SIGABRT"
                : sig == SIGBUS  ? "SIGBUS"
                : sig == SIGFPE  ? "SIGFPE"
                                 : "SIGILL");
        Put(fd, "\nscene: ");
        Put(fd, g_scene);
        Put(fd, "\nframe: ");
        PutNumber(fd, g_frame.load(std::memory_order_relaxed));
        Put(fd, "\ntime: ");
        PutNumber(fd, now);
        Put(fd, " (seconds since 1970)\nbacktrace:\n");
        void* frames[64];
        // Keeps at most 64 frames; backtrace_symbols_fd writes to the descriptor directly, where
        // backtrace_symbols would allocate.
        const int depth = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, depth, fd);
        ::close(fd);
        Put(STDERR_FILENO, "smash-zorlins: the game crashed; a report is in ");
        Put(STDERR_FILENO, path);
        Put(STDERR_FILENO, "\n");
    } else {
        Put(STDERR_FILENO, "smash-zorlins: the game crashed (no report could be written)\n");
    }
    // Ends the process as the signal would have, with its usual exit status.
    std::signal(sig, SIG_DFL);
    ::raise(sig);
}

void Copy(char* to, size_t size, const std::string& from) {
    // Longer text is cut to leave room for the terminator, so a 128-byte buffer holds 127 bytes.
    const size_t n = from.size() < size - 1 ? from.size() : size - 1;
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

}  // namespace

void CrashReport::Install(const std::string& folder, const std::string& version, uint64_t seed) {
    std::string dir = folder;
    // "logs" becomes "logs/", while an empty folder stays empty and makes the path relative to the
    // working directory.
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    Copy(g_folder, sizeof g_folder, dir);
    Copy(g_header, sizeof g_header,
         "Smash Zorlins crash report\nversion: " + version + "\nseed: " + std::to_string(seed) +
             "\n");
    // backtrace() loads its unwinder on first use; do that now, outside the handler.
    void* warm[1];
    ::backtrace(warm, 1);
    // Hooked last, so Handle finds the folder and header already filled.
    for (int sig : kSignals)
        std::signal(sig, Handle);
    g_installed = true;
}

void CrashReport::NoteScene(const std::string& scene) {
    // An unchanged name costs only a comparison, but one too long for the buffer never matches its
    // cut copy and is copied each time.
    if (scene.compare(g_scene) != 0)
        Copy(g_scene, sizeof g_scene, scene);
}

void CrashReport::NoteFrame(uint64_t frame) {
    g_frame.store(frame, std::memory_order_relaxed);
}

bool CrashReport::installed() {
    return g_installed;
}

}  // namespace engine
