/*
 * Paints a list of draw items in order, so later ones cover earlier ones. Draw converts scene
 * positions, whose y axis points up, to output pixels through Letterbox and has missing sprite
 * textures made before the painting starts. Sprites and texts then end in Blit, while solids
 * become a filled rectangle or two triangles. Each call ends by advancing the text cache's frame
 * count, so Draw belongs once in a frame.
 */
#include "sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/Text.h"
#include "sdl/Letterbox.h"
#include "sdl/SdlTextures.h"
#include "sdl/TextCache.h"
#include "sdl/TextFitter.h"

namespace {
// Clamping comes first, so 1.2 becomes 255 instead of overflowing the Uint8; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Copies `texture` (source rect `src`, or all of it) centred at pixel `centre`, `w` x `h` pixels
// (negative = mirrored), rotated counter-clockwise by `degrees`, tinted by `color`.
void Blit(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect* src, Vec2 centre, float w, float h,
          float degrees, const Color& color) {
    // Colour and alpha mods stay on the texture, and items can share one, so both are set on every
    // copy.
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    // The signs carry the mirroring and must be read before fabs removes them.
    const int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
    w = std::fabs(w);
    h = std::fabs(h);
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    // SDL turns clockwise for positive angles, hence the minus. The null centre makes it turn
    // about the middle of dst.
    SDL_RenderCopyExF(r, texture, src, &dst, static_cast<double>(-degrees), nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// Works in y-up coordinates: (1, 0) turned by 90 degrees becomes (0, 1). Callers flip y
// afterwards.
Vec2 Rotate(Vec2 v, float degrees) {
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(rad));
    const auto s = static_cast<float>(std::sin(rad));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlTextures& textures, TextCache& texts)
    : renderer_(renderer), textures_(textures), texts_(texts) {}

void SdlRenderer::Draw(const std::vector<DrawItem>& items) {
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const Letterbox box(outW, outH);
    const float px = box.Scale();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    // Pictures shown for the first time (a new screen) are decoded together, in parallel.
    missing_.clear();
    // A texture used by several sprites may be listed more than once; Prepare drops the repeats.
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Sprite && !textures_.Ready(item.sprite.texture))
            missing_.push_back(item.sprite.texture);
    if (!missing_.empty()) textures_.Prepare(missing_);

    for (const DrawItem& item : items) {
        const Transform2D& t = item.transform;
        const Vec2 centre = box.ToPixels(t.position);
        const float w = item.size.x * t.scale.x * px;
        const float h = item.size.y * t.scale.y * px;
        switch (item.kind) {
            case DrawItem::Kind::Sprite: {
                SDL_Texture* texture = textures_.Get(item.sprite.texture);
                if (!texture || w == 0.0f || h == 0.0f) break;
                const SDL_Rect src{item.sprite.rect.x, item.sprite.rect.y, item.sprite.rect.w,
                                   item.sprite.rect.h};
                Blit(renderer_, texture, &src, centre, w, h, t.rotation, item.color);
                break;
            }
            case DrawItem::Kind::Solid: {
                const SDL_Color c{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                                  Channel(item.color.a)};
                // The draw blend mode applies to the plain fill and to the untextured triangles
                // below, so it is set before the two paths part.
                SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                // Full turns such as 360 or -720 count as upright too. Mirroring cannot be seen on
                // a plain colour, so the fill uses absolute sizes.
                if (std::fmod(t.rotation, 360.0f) == 0.0f) {
                    // Upright rectangles (panels, backgrounds) take the fast fill.
                    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                    const SDL_FRect rect{centre.x - std::fabs(w) * 0.5f, centre.y - std::fabs(h) * 0.5f,
                                         std::fabs(w), std::fabs(h)};
                    SDL_RenderFillRectF(renderer_, &rect);
                    break;
                }
                // Four corners through the node's rotation, as two triangles.
                SDL_Vertex v[4];
                // These halves stay in scene units, without px, because ToPixels applies the scale
                // after the rotation.
                const Vec2 half{item.size.x * t.scale.x * 0.5f, item.size.y * t.scale.y * 0.5f};
                const Vec2 corners[4] = {
                    {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
                for (int i = 0; i < 4; ++i) {
                    const Vec2 p = box.ToPixels(t.position + Rotate(corners[i], t.rotation));
                    v[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0, 0}};
                }
                // The corners run around the rectangle, so both triangles share the diagonal from
                // 0 to 2.
                const int indices[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
                break;
            }
            case DrawItem::Kind::Text: {
                const Text& text = *item.text;
                const float sy = std::fabs(t.scale.y);
                // A fontSize of 20 with a vertical scale of 1.5 and 2 pixels per unit asks for 60
                // pixels.
                const auto pixelSize = static_cast<int32_t>(std::lround(text.fontSize * sy * px));
                if (sy == 0.0f) break;
                // Rendered at the final height; a non-uniform node scale stretches it sideways.
                const float stretch = t.scale.x / sy;
                // The fitter measures the unstretched texture, so the box width is divided by the
                // stretch: 300 pixels at stretch 1.5 leave 200. A stretch of 0 passes 0, meaning
                // no limit, and avoids the division.
                const TextFitter::Fitted fitted = TextFitter::Fit(
                    texts_, text, pixelSize, stretch == 0.0f ? 0.0f : std::fabs(w / stretch), std::fabs(h));
                const TextCache::Entry* entry = fitted.entry;
                if (!entry) break;
                const float tw = static_cast<float>(entry->width) * stretch * fitted.scale;
                const float th = static_cast<float>(entry->height) * fitted.scale;
                float offset = 0.0f;  // in pixels along the node's x axis
                // Blit centres the text, so alignment moves it by half the spare width: a box of
                // 200 and a text of 120 give -40 for left and 40 for right. tw is negative when
                // mirrored, hence fabs.
                if (text.alignment == TextAlign::Left) offset = (-std::fabs(w) + std::fabs(tw)) * 0.5f;
                if (text.alignment == TextAlign::Right) offset = (std::fabs(w) - std::fabs(tw)) * 0.5f;
                // Pixels along the node's y axis (up): a top-aligned text's top edge meets the node's.
                const float rise = text.alignTop ? (std::fabs(h) - th) * 0.5f : 0.0f;
                const Vec2 shift = Rotate({offset, rise}, t.rotation);
                // The shift was rotated with y up, so its y is subtracted in pixel space. tw
                // already has the sign of scale.x through stretch; th gets its sign here, because
                // sy is absolute.
                Blit(renderer_, entry->texture, nullptr, {centre.x + shift.x, centre.y - shift.y}, tw,
                     t.scale.y < 0 ? -th : th, t.rotation, item.color);
                break;
            }
        }
    }
    texts_.EndFrame();
}
