#ifndef QARCORE_PLATFORM_SYSTEM_H
#define QARCORE_PLATFORM_SYSTEM_H

#include <cstdint>
#include <string>

// Process and machine services of the platform layer: sleeping, the null
// device, the environment, the processor, the user and volume identities.
namespace platform {

// Suspends the calling thread for at least the given time (resumed after a
// signal until the time has passed).
void sleepMilliseconds(unsigned milliseconds);

// The path of the device that discards everything written to it.
const char* nullDevice();

// The value of an environment variable; false (and value untouched) when it
// is not set. A variable set to the empty text counts as set.
bool getEnvironment(const char* name, std::string& value);
// Sets (replacing) or removes an environment variable. Names that are empty
// or hold '=' are refused.
bool setEnvironment(const char* name, const char* value);
bool unsetEnvironment(const char* name);

// The processor architecture of the machine (not of the process).
enum class Architecture { Unknown, Itanium, X86_64 };
Architecture nativeArchitecture();

// The name of the account running the process; when the system has none,
// the USERNAME variable; failing both, "user". Never empty.
std::string userName();

// A 32-bit identity of the volume (file system) that holds the path: the
// file-system id folded to 32 bits, or the device number when the system
// gives no id. False when the path cannot be examined.
bool volumeIdentity(const char* path, std::uint32_t& id);

// Makes the calling thread format and read numbers in the classic "C"
// locale while the object lives, whatever locale the host set, so that
// files written by the library read back the same everywhere.
class ClassicNumberScope {
public:
    ClassicNumberScope();
    ~ClassicNumberScope();
    ClassicNumberScope(const ClassicNumberScope&) = delete;
    ClassicNumberScope& operator=(const ClassicNumberScope&) = delete;

private:
    void* previous_ = nullptr;
};

}  // namespace platform

#endif
