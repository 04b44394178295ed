// A fuzz target with a fault for each way a real one goes down, picked by the input's first
// word; any other input is harmless.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.starts_with("overflow")) {
        std::vector<uint8_t> bytes(data, data + size);
        volatile uint8_t past = bytes.data()[size];  // one past the end of the heap block
        (void)past;
    } else if (input.starts_with("shift")) {
        volatile int by = static_cast<int>(size) + 40;
        volatile int shifted = 1 << by;
        (void)shifted;
    } else if (input.starts_with("throw")) {
        throw std::runtime_error("a reader that lets an error out");
    }
    return 0;
}
