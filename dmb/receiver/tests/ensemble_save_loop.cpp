// Saves the ensemble database file over and over until it is killed: the
// fullest database and the scanned one in turn, so a kill at any moment
// meets a save of one over the other. For the test of a save cut off by a
// power loss or a kill.
//
// Usage: ensemble_save_loop <path>
#include "dmb/ensemble_file.h"

#include "ensemble_fixtures.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ensemble_save_loop <path>\n");
        return 2;
    }
    const auto fullest = dmb_test::FullestDatabase();
    const auto scanned = dmb_test::ScannedDatabase();
    for (;;) {
        for (const dmb::EnsembleDatabase* database : {fullest.get(), scanned.get()}) {
            if (dmb::SaveEnsembleFile(argv[1], *database, dmb::EnsembleFileFormat::kPlain) !=
                dmb::kEnsembleFileDone)
                return 1;
        }
    }
}
