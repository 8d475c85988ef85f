/*
 * Loads an SVG file afresh at each call and renders it with librsvg, turning each failure into an
 * exception that names the file.
 */
#include "kit/svg.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace art {

void drawSvg(cairo_t* cr, const std::string& file, const std::string& id) {
    GError* error = nullptr;
    const auto check = [&](bool succeeded) {
        if (succeeded) return;
        const std::string reason = error ? error->message : "it needs a width and a height";
        g_clear_error(&error);
        throw std::runtime_error(file + ": " + reason);
    };
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_file((PLOVIK_SVG_DIR "/" + file).c_str(), &error), g_object_unref);
    check(handle != nullptr);
    RsvgRectangle viewport{};
    // This call sets no GError, so its failure gets the fallback reason in `check`.
    check(rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height));
    // A null id renders the whole drawing.
    check(rsvg_handle_render_layer(handle.get(), cr, id.empty() ? nullptr : ('#' + id).c_str(), &viewport, &error));
}

}  // namespace art
