#include "DiceArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Paint.h"

namespace {
constexpr double kPi = std::numbers::pi;

struct Vec {
    double x, y, z;
};
struct Quat {
    double w, x, y, z;
};

Quat Mul(const Quat& a, const Quat& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}
Quat AxisAngle(const Vec& axis, double angle) {
    const double s = std::sin(angle / 2);
    return {std::cos(angle / 2), axis.x * s, axis.y * s, axis.z * s};
}
Vec Rotate(const Quat& q, const Vec& v) {
    const Quat p{0, v.x, v.y, v.z};
    const Quat c{q.w, -q.x, -q.y, -q.z};
    const Quat r = Mul(Mul(q, p), c);
    return {r.x, r.y, r.z};
}
Quat Slerp(Quat a, const Quat& b, double t) {
    double d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (d < 0) {
        a = {-a.w, -a.x, -a.y, -a.z};
        d = -d;
    }
    if (d > 0.9995) {
        Quat r{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
        const double n = std::sqrt(r.w * r.w + r.x * r.x + r.y * r.y + r.z * r.z);
        return {r.w / n, r.x / n, r.y / n, r.z / n};
    }
    const double th = std::acos(d);
    const double sa = std::sin((1 - t) * th) / std::sin(th), sb = std::sin(t * th) / std::sin(th);
    return {a.w * sa + b.w * sb, a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb};
}

// Body frame of the die: opposite faces add up to 7.
const std::array<Vec, 6> kNormal = {{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
// Per face, the in-face axes u, v (right and up when the face is seen square on).
const std::array<Vec, 6> kU = {{{1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}}};
const std::array<Vec, 6> kV = {{{0, 1, 0}, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}}};

// The faces seen square on at pictures 8, 17, ..., 71; consecutive ones are neighbours on the cube,
// so each step is one quarter turn.
constexpr std::array<int, 8> kKeyFaces = {2, 3, 5, 1, 2, 4, 5, 6};

// Orientations at the eight key pictures: each is the previous one turned a quarter turn about the
// screen axis that brings the next face to the front.
const std::array<Quat, 8>& KeyOrientations() {
    static const std::array<Quat, 8> keys = [] {
        std::array<Quat, 8> k{};
        // Face 2 (+y in the body) to the front (+z): a quarter turn about x.
        k[0] = AxisAngle({1, 0, 0}, kPi / 2);
        for (size_t i = 1; i < k.size(); ++i) {
            const Vec n = Rotate(k[i - 1], kNormal[static_cast<size_t>(kKeyFaces[i] - 1)]);
            // n lies in the screen plane (±x or ±y); a quarter turn about n × z brings it to +z.
            const Vec axis{n.y, -n.x, 0};
            k[i] = Mul(AxisAngle(axis, kPi / 2), k[i - 1]);
        }
        return k;
    }();
    return keys;
}

Quat Orientation(int picture) {
    const auto& keys = KeyOrientations();
    // Key i sits at picture 9 i + 8; between two keys the die turns with an ease-in-out.
    const int p = ((picture % DiceArt::kPictures) + DiceArt::kPictures) % DiceArt::kPictures;
    const int from = ((p - 8) % 72 + 72) % 72 / 9;
    const int offset = ((p - 8) % 72 + 72) % 72 % 9;
    const size_t a = static_cast<size_t>(from), b = static_cast<size_t>((from + 1) % 8);
    double t = offset / 9.0;
    t = 0.5 * t + 0.5 * t * t * (3 - 2 * t);
    // A wobble about a diagonal screen axis while turning shows the cube in depth; it is zero at the
    // key pictures, so those stay square on.
    const double wobble = 0.55 * std::sin(kPi * offset / 9.0);
    return Mul(AxisAngle({0.7071067811865476, 0.7071067811865476, 0}, wobble), Slerp(keys[a], keys[b], t));
}

void Pips(cairo_t* cr, int face, double s) {
    static const std::array<std::vector<std::pair<int, int>>, 6> layout = {{
        {{0, 0}},
        {{-1, 1}, {1, -1}},
        {{-1, 1}, {0, 0}, {1, -1}},
        {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}},
        {{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}},
        {{-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}},
    }};
    const double r = face == 1 ? s * 0.24 : s * 0.14;
    for (auto [px, py] : layout[static_cast<size_t>(face - 1)]) {
        cairo_arc(cr, px * s * 0.5, py * s * 0.5, r, 0, 2 * kPi);
        cairo_close_path(cr);
    }
    if (face == 1) {
        Paint::SetColor(cr, Color::Hex(0xc8102e));
    } else {
        Paint::SetColor(cr, Color::Hex(0x1a1a1a));
    }
    cairo_fill(cr);
}

void PaintDie(cairo_t* cr, int picture) {
    const double size = DiceArt::kSize, c = size / 2, half = size * 0.27;
    const Quat q = Orientation(picture);
    cairo_save(cr);
    cairo_translate(cr, c, c * 1.02);
    cairo_save(cr);
    cairo_translate(cr, 0, size * 0.42);
    cairo_scale(cr, size * 0.36, size * 0.06);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.35));
    cairo_fill(cr);
    const Vec light{-0.4, 0.5, 0.77};
    for (size_t f = 0; f < 6; ++f) {
        const Vec n = Rotate(q, kNormal[f]);
        if (n.z <= 0.02) continue;
        const Vec u = Rotate(q, kU[f]), v = Rotate(q, kV[f]);
        // Face coordinates (a, b) in [-1, 1] map to screen x = (a u + b v + n).x, y flipped.
        cairo_matrix_t m;
        cairo_matrix_init(&m, u.x * half, -u.y * half, v.x * half, -v.y * half, n.x * half, -n.y * half);
        cairo_save(cr);
        cairo_transform(cr, &m);
        cairo_rectangle(cr, -1, -1, 2, 2);
        const double lit = 0.55 + 0.45 * std::max(0.0, n.x * light.x + n.y * light.y + n.z * light.z);
        cairo_set_source_rgb(cr, 0.99 * lit, 0.97 * lit, 0.92 * lit);
        cairo_fill(cr);
        Paint::RoundRect(cr, -0.92, -0.92, 1.84, 1.84, 0.3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25 * lit);
        cairo_fill(cr);
        cairo_scale(cr, 1, 1);
        Pips(cr, static_cast<int>(f) + 1, 1.0);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}
}  // namespace

int DiceArt::FrontFace(int picture) {
    const Quat q = Orientation(picture);
    for (size_t f = 0; f < 6; ++f) {
        if (Rotate(q, kNormal[f]).z > 0.999) return static_cast<int>(f) + 1;
    }
    return 0;
}

void DiceArt::AddJobs(std::vector<SpriteJob>& jobs) {
    jobs.push_back({"dices2", kPictures, kSize, kSize, [](cairo_t* cr, int f) { PaintDie(cr, f); }});
}
