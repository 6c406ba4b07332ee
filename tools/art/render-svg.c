/* Rasterises SVG art the way the game does (SDL2_image's nanosvg) so it can be checked by eye.
 *
 *   render-svg [-w W] [-h H] OUTDIR file.svg...      one PNG per file, named after it
 *   render-svg --sheet OUT.png [-c CELL] [-n COLS] [-f FONT.ttf] file.svg...
 *                                                    every file fitted into a labelled cell
 *   render-svg --roll [-w W] OUTDIR file.svg...      as the first form, with the columns rolled
 *                                                    by half the width so the wrap is mid-picture
 *   render-svg --seam [-w W] file.svg...             checks that a tiling layer's right edge
 *                                                    runs on into its left edge
 *
 * Prints each file's size, how many pixels are not transparent and how long loading took
 * (parse and rasterise), and exits non-zero
 * when a file fails to load or comes out empty.
 * Build: cc -O2 render-svg.c $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf) -o render-svg
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static SDL_Surface* load_svg(const char* path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) {
        return NULL;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) {
        return NULL;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

static long count_opaque(SDL_Surface* s) {
    long n = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = (const Uint8*)s->pixels + (size_t)y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            if (row[x * 4 + 3] > 8) {
                ++n;
            }
        }
    }
    SDL_UnlockSurface(s);
    return n;
}

/* Mean colour step across the wrap (last column to first) against the mean step between
 * neighbouring columns inside the picture; a seam shows as a wrap step far above the inner one. */
static int check_seam(SDL_Surface* s, const char* label) {
    double wrap = 0, inner = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = (const Uint8*)s->pixels + (size_t)y * s->pitch;
        for (int c = 0; c < 4; ++c) {
            wrap += abs(row[c] - row[(s->w - 1) * 4 + c]);
            inner += abs(row[(s->w / 2) * 4 + c] - row[(s->w / 2 - 1) * 4 + c]);
            inner += abs(row[(s->w / 4) * 4 + c] - row[(s->w / 4 - 1) * 4 + c]);
        }
    }
    SDL_UnlockSurface(s);
    wrap /= s->h;
    inner /= 2.0 * s->h;
    int bad = wrap > inner * 2.0 + 4.0;
    printf("%-50s wrap step %6.2f  inner step %6.2f  %s\n", label, wrap, inner,
           bad ? "SEAM" : "ok");
    return bad;
}

static const char* base_label(const char* path) {
    const char* p = strstr(path, "assets/art/");
    return p ? p + strlen("assets/art/") : path;
}

int main(int argc, char** argv) {
    int w = 0, h = 0, cell = 200, cols = 8, first = 1, failed = 0, seam = 0, roll = 0;
    const char *sheet = NULL, *outdir = NULL;
    const char* font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    while (first < argc && argv[first][0] == '-') {
        if (!strcmp(argv[first], "--roll")) {
            roll = 1;
        } else if (!strcmp(argv[first], "--seam")) {
            seam = 1;
        } else if (!strcmp(argv[first], "--sheet")) {
            sheet = argv[++first];
        } else if (!strcmp(argv[first], "-w")) {
            w = atoi(argv[++first]);
        } else if (!strcmp(argv[first], "-h")) {
            h = atoi(argv[++first]);
        } else if (!strcmp(argv[first], "-c")) {
            cell = atoi(argv[++first]);
        } else if (!strcmp(argv[first], "-n")) {
            cols = atoi(argv[++first]);
        } else if (!strcmp(argv[first], "-f")) {
            font_path = argv[++first];
        }
        ++first;
    }
    if (!sheet && !seam) {
        outdir = argv[first++];
    }
    if (first >= argc) {
        fprintf(stderr,
                "usage: render-svg [-w W] [-h H] OUTDIR files... | --sheet OUT.png files...\n");
        return 2;
    }
    SDL_Init(0);
    int count = argc - first;
    SDL_Surface* board = NULL;
    TTF_Font* font = NULL;
    int label_h = 16;
    if (sheet) {
        TTF_Init();
        font = TTF_OpenFont(font_path, 11);
        int rows = (count + cols - 1) / cols;
        board = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * (cell + label_h), 32,
                                               SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(board, NULL, SDL_MapRGBA(board->format, 96, 104, 120, 255));
        for (int i = 0; i < count; ++i) {
            /* checker behind each cell shows transparency */
            int cx = (i % cols) * cell, cy = (i / cols) * (cell + label_h);
            for (int yy = 0; yy < cell; yy += 16) {
                for (int xx = 0; xx < cell; xx += 16) {
                    SDL_Rect r = {cx + xx, cy + yy, 16, 16};
                    int dark = ((xx + yy) / 16) & 1;
                    SDL_FillRect(board, &r,
                                 SDL_MapRGBA(board->format, dark ? 150 : 170, dark ? 158 : 178,
                                             dark ? 172 : 192, 255));
                }
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        const char* path = argv[first + i];
        Uint64 t0 = SDL_GetPerformanceCounter();
        SDL_Surface* s = sheet ? load_svg(path, cell - 4, cell - 4) : load_svg(path, w, h);
        double ms = 1000.0 * (double)(SDL_GetPerformanceCounter() - t0) /
                    (double)SDL_GetPerformanceFrequency();
        if (!s) {
            fprintf(stderr, "FAIL %s: %s\n", path, IMG_GetError());
            failed = 1;
            continue;
        }
        long opaque = count_opaque(s);
        printf("%-60s %4dx%-4d opaque %5.1f%%  %6.1f ms\n", base_label(path), s->w, s->h,
               100.0 * opaque / ((double)s->w * s->h), ms);
        if (opaque == 0) {
            fprintf(stderr, "EMPTY %s\n", path);
            failed = 1;
        }
        if (seam) {
            failed |= check_seam(s, base_label(path));
        } else if (sheet) {
            int cx = (i % cols) * cell, cy = (i / cols) * (cell + label_h);
            SDL_Rect dst = {cx + (cell - s->w) / 2, cy + (cell - s->h) / 2, s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(s, NULL, board, &dst);
            if (font) {
                const char* label = base_label(path);
                size_t len = strlen(label);
                char buf[256];
                snprintf(buf, sizeof buf, "%.*s", (int)(len > 4 ? len - 4 : len), label);
                SDL_Color white = {255, 255, 255, 255};
                SDL_Surface* t = TTF_RenderUTF8_Blended(font, buf, white);
                if (t) {
                    SDL_Rect td = {cx + 2, cy + cell + 1, t->w, t->h};
                    SDL_Rect clip = {cx, cy + cell, cell - 2, label_h};
                    SDL_SetClipRect(board, &clip);
                    SDL_BlitSurface(t, NULL, board, &td);
                    SDL_SetClipRect(board, NULL);
                    SDL_FreeSurface(t);
                }
            }
        } else {
            char out[1024];
            const char* label = base_label(path);
            char flat[512];
            snprintf(flat, sizeof flat, "%s", label);
            for (char* c = flat; *c; ++c) {
                if (*c == '/') {
                    *c = '_';
                }
            }
            size_t fl = strlen(flat);
            if (fl > 4 && !strcmp(flat + fl - 4, ".svg")) {
                flat[fl - 4] = 0;
            }
            snprintf(out, sizeof out, "%s/%s.png", outdir, flat);
            if (roll) {
                SDL_Surface* r =
                    SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
                int half = s->w / 2;
                SDL_Rect a = {half, 0, s->w - half, s->h}, da = {0, 0, 0, 0};
                SDL_Rect b = {0, 0, half, s->h}, db = {s->w - half, 0, 0, 0};
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, &a, r, &da);
                SDL_BlitSurface(s, &b, r, &db);
                SDL_FreeSurface(s);
                s = r;
            }
            IMG_SavePNG(s, out);
        }
        SDL_FreeSurface(s);
    }
    if (sheet) {
        IMG_SavePNG(board, sheet);
    }
    return failed;
}
