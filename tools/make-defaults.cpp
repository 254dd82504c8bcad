// Writes the four default data files into the folder given. The build runs it.

#include "model/DefaultData.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: make-defaults FOLDER\n");
        return 2;
    }
    for (const tl58::Variant& variant : tl58::kVariants) {
        const auto path = std::filesystem::path(argv[1]) / variant.DefaultFileName;
        const tl58::FileBytes bytes = tl58::MakeDefaultFile(variant);
        std::ofstream file(path, std::ios::binary);
        if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush()) {
            fmt::print(stderr, "cannot write {}\n", path.string());
            return 1;
        }
    }
}
