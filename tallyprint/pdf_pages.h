#pragma once
// The printed pages as a PDF (cairo, with the font found through pango and fontconfig): US
// Letter pages, each holding the 8 by 11 inch form of a continuous-paper printer, shrunk a
// little so that it clears the margins today's printers can't print on. 80 columns of 1/10
// inch, double-width print as characters stretched to twice their width, and the text kept
// in the PDF, so it can be searched and copied.
#include <stdexcept>
#include <string>
#include <vector>

#include "tallyprint/page_layout.h"

namespace tally::print {

constexpr const char* kDefaultFont = "DejaVu Sans Mono";

// The page in points (1/72 inch): US Letter, with 1/4 inch left unprinted at the top and
// the bottom; the form is shrunk to fit between them. A printed column is kPrintedPitch
// wide on the page, and kLeftMarginColumns such columns are left blank left of the form.
constexpr double kPageWidth = 612;
constexpr double kPageHeight = 792;
constexpr double kMargin = 18;
constexpr double kFormScale = (kPageHeight - 2 * kMargin) / kFormLength;
constexpr double kPrintedPitch = kColumnWidth * kFormScale;
constexpr int kLeftMarginColumns = 4;

// No font fit for the pages (not installed, not monospaced, or lacking a character the
// pages print), or cairo could not make the PDF. what() says which, for the teacher.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The PDF bytes. The font must be installed under that family name, be monospaced and have
// every box and block character of the PC set and every character the pages print.
std::string render_pdf(const std::vector<PrintedPage>& pages,
                       const std::string& font_family = kDefaultFont);

}  // namespace tally::print
