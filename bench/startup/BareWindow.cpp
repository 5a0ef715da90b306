// The least a program can do to show a window: an SDL2 window of the given size, one line of text drawn into it with
// Cairo and Pango, shown once. It says so on standard error as the program does, "first frame painted, WxH", then
// waits for standard input to close and exits. The start-up measure holds the program against it.
// Usage: bare_window WIDTH HEIGHT

#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare_window WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    // The pixels go to the window as the program's do, with no renderer behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (width <= 0 || height <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: no window of %sx%s: %s\n", argv[1], argv[2], SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_SHOWN);
    SDL_Surface* pixels = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!pixels || pixels->format->BytesPerPixel != 4) {
        std::fprintf(stderr, "bare_window: no 32-bit window surface: %s\n", SDL_GetError());
        return 1;
    }

    SDL_LockSurface(pixels);
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24, pixels->w, pixels->h, pixels->pitch);
    cairo_t* context = cairo_create(target);
    cairo_set_source_rgb(context, 0.16, 0.16, 0.17);
    cairo_paint(context);
    PangoLayout* layout = pango_cairo_create_layout(context);
    PangoFontDescription* font = pango_font_description_from_string("Sans 12");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "One line of text", -1);
    cairo_set_source_rgb(context, 0.9, 0.9, 0.9);
    cairo_move_to(context, 16, 16);
    pango_cairo_show_layout(context, layout);
    cairo_surface_flush(target);
    SDL_UnlockSurface(pixels);
    SDL_UpdateWindowSurface(window);
    std::fprintf(stderr, "first frame painted, %dx%d\n", width, height);

    char rest[256];
    while (read(STDIN_FILENO, rest, sizeof rest) > 0) { }

    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(context);
    cairo_surface_destroy(target);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
