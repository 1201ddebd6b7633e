#include "tallyprint/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/cp437.h"

namespace tally::print {
namespace {

// A whole number of printed columns, so that a reader of the text finds the columns again.
constexpr double kFormLeft = kLeftMarginColumns * kPrintedPitch;
constexpr double kBaseline = 9.6;    // below the top of a line

template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using OwnedObject = std::unique_ptr<T, Unref>;

std::string utf8_of(char32_t ch) {
  std::string text;
  append_utf8(text, ch);
  return text;
}

std::string hex_of(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

// The characters the font must have: every box and block piece of the PC set (codes 176
// to 223) and whatever the pages print.
std::set<char32_t> needed_characters(const std::vector<PrintedPage>& pages) {
  std::set<char32_t> needed;
  for (int code = 176; code <= 223; ++code) needed.insert(cp437_to_unicode(code));
  for (const PrintedPage& page : pages) {
    for (const PrintedLine& line : page.lines) {
      for (const PrintedChar& c : line.chars) needed.insert(c.ch);
    }
  }
  return needed;
}

// The font face of the family, checked to be the one asked for and fit for the pages.
class PrintFont {
 public:
  PrintFont(const std::string& family, const std::set<char32_t>& needed)
      : map_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
    if (!map_) throw RenderError("no font system is available (fontconfig with FreeType)");
    OwnedObject<PangoContext> context(pango_font_map_create_context(map_.get()));
    Owned<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_new());
    pango_font_description_set_family(description.get(), family.c_str());
    pango_font_description_set_absolute_size(description.get(), 12 * PANGO_SCALE);
    font_.reset(pango_font_map_load_font(map_.get(), context.get(), description.get()));
    const std::string the_font = "the font \"" + family + "\" ";
    if (!font_ || !is_family(family)) {
      const bool is_default = family == kDefaultFont;
      throw RenderError(the_font + "is not installed" +
                        (is_default ? " (Debian: apt-get install fonts-dejavu-core)" : ""));
    }
    PangoFontFamily* font_family = pango_font_face_get_family(pango_font_get_face(font_.get()));
    if (font_family == nullptr || !pango_font_family_is_monospace(font_family)) {
      throw RenderError(the_font + "is not monospaced");
    }
    for (char32_t ch : needed) {
      if (!pango_font_has_char(font_.get(), ch)) {
        throw RenderError(the_font + "has no " + hex_of(ch) + " (" + utf8_of(ch) + ")");
      }
    }
    face_ = cairo_scaled_font_get_font_face(
        pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(font_.get())));
  }

  cairo_font_face_t* face() const { return face_; }

 private:
  bool is_family(const std::string& family) const {
    Owned<PangoFontDescription, pango_font_description_free> got(pango_font_describe(font_.get()));
    const char* name = pango_font_description_get_family(got.get());
    return name != nullptr && g_ascii_strcasecmp(name, family.c_str()) == 0;
  }

  OwnedObject<PangoFontMap> map_;
  OwnedObject<PangoFont> font_;
  cairo_font_face_t* face_ = nullptr;  // owned by font_
};

// The face at the size whose advance is one column, and stretched to two columns.
class PageFonts {
 public:
  explicit PageFonts(cairo_font_face_t* face) {
    Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> probe(
        cairo_scaled_font_create(face, &identity, &identity, options.get()));  // size 1
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(probe.get(), "M", &extents);
    const double size = extents.x_advance > 0 ? kColumnWidth / extents.x_advance : 12;
    cairo_matrix_t normal, wide;
    cairo_matrix_init_scale(&normal, size, size);
    cairo_matrix_init_scale(&wide, 2 * size, size);
    normal_.reset(cairo_scaled_font_create(face, &normal, &identity, options.get()));
    wide_.reset(cairo_scaled_font_create(face, &wide, &identity, options.get()));
  }

  cairo_scaled_font_t* font(bool wide) const { return wide ? wide_.get() : normal_.get(); }

  unsigned long glyph(char32_t ch) {
    const auto known = glyphs_.find(ch);
    if (known != glyphs_.end()) return known->second;
    const std::string text = utf8_of(ch);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    unsigned long index = 0;
    if (cairo_scaled_font_text_to_glyphs(normal_.get(), 0, 0, text.data(),
                                         static_cast<int>(text.size()), &glyphs, &count, nullptr,
                                         nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count == 1) {
      index = glyphs[0].index;
    }
    cairo_glyph_free(glyphs);
    return glyphs_[ch] = index;
  }

 private:
  Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> normal_;
  Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> wide_;
  std::unordered_map<char32_t, unsigned long> glyphs_;
};

// Draws a run of characters of one width, each at its own column, with its text, so that
// the columns hold exactly and a reader of the PDF gets the characters back.
void draw_run(cairo_t* cr, PageFonts& fonts, const PrintedChar* first, const PrintedChar* last,
              double baseline) {
  std::string text;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  for (const PrintedChar* c = first; c != last; ++c) {
    const std::size_t before = text.size();
    append_utf8(text, c->ch);
    glyphs.push_back({fonts.glyph(c->ch), c->column * kColumnWidth, baseline});
    clusters.push_back({static_cast<int>(text.size() - before), 1});
  }
  cairo_set_scaled_font(cr, fonts.font(first->wide));
  cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

void draw_page(cairo_t* cr, PageFonts& fonts, const PrintedPage& page) {
  cairo_save(cr);
  cairo_translate(cr, kFormLeft, kMargin);
  cairo_scale(cr, kFormScale, kFormScale);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const PrintedLine& line : page.lines) {
    const PrintedChar* run = line.chars.data();
    const PrintedChar* end = run + line.chars.size();
    while (run != end) {
      const PrintedChar* next = run;
      while (next != end && next->wide == run->wide) ++next;
      draw_run(cr, fonts, run, next, line.position + kBaseline);
      run = next;
    }
  }
  cairo_restore(cr);
  cairo_show_page(cr);
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string render_pdf(const std::vector<PrintedPage>& pages, const std::string& font_family) {
  const PrintFont font(font_family, needed_characters(pages));
  PageFonts fonts(font.face());
  std::string pdf;
  {
    Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_pdf_surface_create_for_stream(append_bytes, &pdf, kPageWidth, kPageHeight));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tallyprint");
    Owned<cairo_t, cairo_destroy> cr(cairo_create(surface.get()));
    for (const PrintedPage& page : pages) draw_page(cr.get(), fonts, page);
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
      throw RenderError(std::string("the PDF could not be made: ") +
                        cairo_status_to_string(status));
    }
  }
  return pdf;
}

}  // namespace tally::print

// Fontconfig keeps its configuration, made when the first font is looked up, for the life of
// the process and never frees it: the leak checker of the sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
