// Definition files: any bytes give a definition asset or errors naming the file and field.
#include <cstddef>
#include <cstdint>

#include "data/DataTypes.h"
#include "data/DefinitionReader.h"
#include "fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (RegisterDataTypes(), true);
    (void)registered;
    fuzz::WriteScratch("Resources/Data/Fuzz.json", data, size);
    DefinitionReader reader(fuzz::ScratchFolder().string());
    reader.LoadResource("Data/Fuzz");
    return 0;
}
