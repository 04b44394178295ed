// The behaviour-tree builder on any text: XML parsing, node types of the whole game (customers,
// cars, the cart, the truck), attribute values, variables and sub-trees (which may name the
// shipped tree files).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSetup.h"
#include "platform/bt/Tree.h"
#include "platform/bt/TreeLibrary.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sw::fuzz::QuietWithShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto asset = sw::bt::TreeLibrary::Parse(text, "Trees/Fuzz.xml", error);
    if (asset)
        sw::bt::Tree tree(asset, nullptr);  // instancing binds every node's fields
    return 0;
}
