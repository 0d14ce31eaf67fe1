#pragma once

#include <cairo.h>

#include <memory>
#include <string>

// DejaVu Sans (bold and book), loaded straight from its file through FreeType, for every number and
// word painted into the art. Going past fontconfig keeps the output the same on every machine.
class LetteringFont {
  public:
    // The process-wide fonts; the files are looked up in the usual Debian places.
    static LetteringFont& Instance();
    ~LetteringFont();
    LetteringFont(const LetteringFont&) = delete;
    LetteringFont& operator=(const LetteringFont&) = delete;

    // Selects the face on cr; falls back to cairo's own "sans" when the file is missing.
    void Use(cairo_t* cr, bool bold) const;

  private:
    LetteringFont();
    struct State;
    std::unique_ptr<State> state_;
};
