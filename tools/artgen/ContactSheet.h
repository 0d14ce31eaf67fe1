#pragma once

#include <string>

// Lays out every sprite and slice of an asset folder, each with its name, on review pages:
// FILE.png when everything fits on one page, else FILE-1.png, FILE-2.png, ...
class ContactSheet {
  public:
    // Returns the number of pages written (0 when the folder has no sprites or a page failed).
    static int Write(const std::string& assetDir, const std::string& file);
    // Mock-ups of the four tables and the menu from the generated sprites (FILE-table-N.png), to judge
    // how the pieces look together. Returns the number written.
    static int WriteMockups(const std::string& assetDir, const std::string& file);
};
