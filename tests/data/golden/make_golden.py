#!/usr/bin/python3
"""Golden frames for the two sensor families' image pipelines.

Computes, from the pipeline rules alone, what each step must give for one
small raw frame per family, and writes the raw frames and the expected
images beside this script. Run it once after a deliberate rule change
(needs python3-numpy and python3-opencv); the tests read only its output.

Flat panel (raw 16-bit, 198 x 256):
  normalise   n = trunc(raw * 255.0 / max) in double; 0 when max is 0
  tone        n >= 250 -> 255, n <= 1 -> 0, else trunc(255 * ((n-1)/249)^0.4),
              all in single precision; then inverted (255 - x)  -> ori_sdk
  CLAHE       clip limit 2.0, 10 x 10 tiles                     -> 3_CLAHE
  gamma       adaptive gamma with kernel from the smaller side, k = 0.58
                                                                -> 3_Gamma
  multi-scale the gamma image (see below)                       -> result
XV (raw 32-bit, 256 x 330):
  normalise   g = trunc(v * 255.0 / max) in double              -> normalised
  CLAHE       clip limit 0.5, 10 x 10 tiles                     -> result

Multi-scale contrast step, on a gray image (the three channels equal):
  luma        L = the gray value
  pyramid     G0 = L; G(k+1) = reduce(Gk) while both sides of G(k+1) stay
              >= 8, at most 6 times; n = the number of reductions
  reduce      5 x 5 binomial blur ([1 4 6 4 1] / 16 each way, borders
              mirrored without repeating the edge), every second row and
              column from the first: (w + 1) / 2 x (h + 1) / 2
  expand      to a given size: between samples s(i), s(i+1) the midpoint
              (s(i) + s(i+1)) / 2, at s(i) itself (s(i-1) + 6 s(i) + s(i+1)) / 8,
              with s(-1) = s(1) and s(m) = s(m-1) past the ends; each way,
              then cut to the size
  bands       Bk = amplify(Gk - expand(G(k+1))), k = 0 .. n-1
  amplify     sign kept; |x| >= 2: 32 (|x| / 32)^0.75, else |x| (2 / 32)^-0.25
  rebuild     R = Gn; R = expand(R) + Bk for k = n-1 down to 0
  mean        R + (mean(L) - mean(R)) keeps the mean brightness
  apply       d = round half to even (R + shift - L), within -512 .. 512;
              out = saturate(gray + d)
The program interpolates the amplification from a table and sums in single
precision, so its bytes may differ from these by one where a value sits on a
rounding edge.

Outputs are little-endian raw arrays, row after row without gaps:
  flatpanel_raw.u16, flatpanel_ori_sdk.u8, flatpanel_clahe.u8, flatpanel_gamma.u8,
  flatpanel_result.u8, xv_raw.u32, xv_normalised.u8, xv_result.u8,
  musica_in.u8, musica_out.u8 (451 x 467: six reductions, odd sides)
"""

import os
import sys

import cv2
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
F32 = np.float32

FP_W, FP_H = 198, 256  # width not a multiple of 4: rows are w bytes apart
XV_W, XV_H = 256, 330
MS_W, MS_H = 451, 467


def scene(w, h, low, high, rng):
    """A gradient across the field, a dense block with a sharp edge, a round
    shadow and noise; ends in one pixel at the maximum and one at zero."""
    y, x = np.mgrid[0:h, 0:w].astype(np.float64)
    img = low + (high - low) * (0.35 + 0.55 * x / (w - 1))
    img[h // 4 : h // 2, w // 5 : w // 2] *= 0.3  # edge
    r = np.hypot(x - 0.7 * w, y - 0.7 * h)
    img *= np.where(r < min(w, h) / 6, 0.55, 1.0)
    img += rng.normal(0.0, (high - low) * 0.02, img.shape)
    img = np.clip(img, 0, high)
    img[0, 0] = high
    img[h - 1, w - 1] = 0
    return img


# ---- flat panel -----------------------------------------------------------

def fp_normalise(raw):
    m = int(raw.max())
    if m == 0:
        return np.zeros(raw.shape, np.int32)
    return np.trunc(raw.astype(np.float64) * 255.0 / m).astype(np.int32)


def fp_tone(n):
    out = np.zeros(n.shape, np.uint8)
    out[n >= 250] = 255
    mid = (n > 1) & (n < 250)
    v = (n[mid] - 1).astype(F32) / F32(249)
    curved = np.power(v, F32(0.4)).astype(F32)
    out[mid] = np.trunc(curved * F32(255)).astype(np.int32).astype(np.uint8)
    return out


def clahe(gray, clip, tiles):
    return cv2.createCLAHE(clipLimit=clip, tileGridSize=(tiles, tiles)).apply(gray)


def box_reflect101(plane, a):
    """Mean over an a x a window, borders mirrored without repeating the edge."""
    r = a // 2
    p = np.pad(plane.astype(np.float64), r, mode="reflect")
    out = np.zeros(plane.shape, np.float64)
    for dy in range(a):
        for dx in range(a):
            out += p[dy : dy + plane.shape[0], dx : dx + plane.shape[1]]
    return (out / (a * a)).astype(F32)


def dpow(base, exp):
    """pow in double from single-precision arguments, rounded to single."""
    return np.power(np.asarray(base, F32).astype(np.float64), np.asarray(exp, F32).astype(np.float64)).astype(F32)


def to_u8(x):
    return np.clip(np.rint(x.astype(F32) * F32(255)), 0, 255).astype(np.uint8)


def adaptive_gamma(gray, kernel=-1, k=F32(0.58)):
    """Gray in, gray out: the three channels of the pipeline's images are equal,
    so H = S = 0 and V is the gray value in every channel."""
    c = gray.astype(F32) * F32(1.0 / 255.0)  # the float image F, one channel of it
    v = c.copy()
    a = kernel if kernel != -1 else min(gray.shape) // 30
    if a % 2 == 0:
        a -= 1
    bl = box_reflect101(v, a)
    d = F32(F32(bl.astype(np.float64).mean()) - k)
    if float(d) > -0.4:
        diff = (bl - k).astype(F32)
        g = (diff / k).astype(F32)
        pos = diff > 0
        g[pos] = (g[pos] * dpow(F32(1) + diff[pos], F32(3))).astype(F32)
        h = dpow(F32(2), g)
        near = diff.astype(np.float64) > -0.4
        newv = np.empty_like(v)
        newc = np.empty_like(c)
        newv[near] = dpow(v[near], h[near])
        newc[near] = 0
        dark = ~near
        mix = (-0.4 - g[dark].astype(np.float64)).astype(F32)
        o = (mix / F32(5) + h[dark]).astype(F32)
        newc[dark] = (dpow(c[dark], o) * mix).astype(F32)
        newv[dark] = ((F32(1) - mix) * dpow(v[dark], h[dark])).astype(F32)
        p = to_u8(newv).astype(np.int32)
        q = to_u8(newc).astype(np.int32)
        return np.minimum(p + q, 255).astype(np.uint8)
    e = ((bl - k) / k + d).astype(F32)
    f = dpow(F32(2), e)
    return to_u8(dpow(c, f))


# ---- multi-scale contrast ---------------------------------------------------

MS_LEVELS, MS_MIN_SIDE = 6, 8
MS_POWER, MS_KNEE, MS_LINEAR = 0.75, 32.0, 2.0


def reduce_(plane):
    k = np.array([1, 4, 6, 4, 1], np.float64) / 16
    p = np.pad(plane, 2, mode="reflect")  # mirrored, edge not repeated
    rows = sum(k[i] * p[i : i + plane.shape[0], :] for i in range(5))
    both = sum(k[i] * rows[:, i : i + plane.shape[1]] for i in range(5))
    return both[::2, ::2]


def expand_axis(a, size, axis):
    a = np.moveaxis(a, axis, 0)
    m = a.shape[0]
    prev = np.concatenate([a[1:2], a[:-1]])  # s(-1) = s(1)
    nxt = np.concatenate([a[1:], a[-1:]])  # s(m) = s(m-1)
    out = np.empty((2 * m,) + a.shape[1:], np.float64)
    out[0::2] = (prev + 6 * a + nxt) / 8
    out[1::2] = (a + nxt) / 2
    return np.moveaxis(out[:size], 0, axis)


def expand(plane, shape):
    return expand_axis(expand_axis(plane, shape[0], 0), shape[1], 1)


def amplify(x, power=MS_POWER, knee=MS_KNEE, linear=MS_LINEAR):
    m = np.abs(x)
    y = np.where(m < linear, m * (linear / knee) ** (power - 1), knee * (m / knee) ** power)
    return np.sign(x) * y


def reductions(h, w, most=MS_LEVELS):
    n = 0
    while n < most:
        h, w = (h + 1) // 2, (w + 1) // 2
        if h < MS_MIN_SIDE or w < MS_MIN_SIDE:
            break
        n += 1
    return n


def multi_scale(gray, most=MS_LEVELS, **amp):
    luma = gray.astype(np.float64)
    n = reductions(*gray.shape, most=most)
    if n == 0:
        return gray.copy()
    g = [luma]
    for _ in range(n):
        g.append(reduce_(g[-1]))
    bands = [amplify(g[k] - expand(g[k + 1], g[k].shape), **amp) for k in range(n)]
    r = g[n]
    for k in range(n - 1, -1, -1):
        r = expand(r, g[k].shape) + bands[k]
    shift = luma.mean() - r.mean()
    d = np.clip(np.rint(r + shift - luma), -512, 512)
    return np.clip(gray.astype(np.int64) + d, 0, 255).astype(np.uint8)


def check_rules():
    # Expanding a reduced constant gives the constant back; a flat image has
    # no detail to amplify.
    flat = np.full((40, 36), 90.0)
    assert np.allclose(expand(reduce_(flat), flat.shape), 90.0)
    assert np.array_equal(multi_scale(np.full((40, 36), 90, np.uint8)), np.full((40, 36), 90, np.uint8))
    # The amplification's worked values: gain 1 at the knee, the linear
    # segment's gain (2 / 32)^-0.25 = 2 below 2 gray levels, continuous at 2.
    assert np.isclose(amplify(np.array([32.0]))[0], 32.0)
    assert np.isclose(amplify(np.array([-1.0]))[0], -2.0)
    assert np.isclose(amplify(np.array([2.0]))[0], 32 * (2 / 32) ** 0.75)
    assert reductions(256, 198) == 4 and reductions(MS_H, MS_W) == 6 and reductions(7, 100) == 0

    # The tone curve's worked values.
    n = np.array([0, 1, 2, 249, 250, 255], np.int32)
    assert list(255 - fp_tone(n).astype(int)) == [255, 255, 227, 1, 0, 0], fp_tone(n)
    # The XV normalisation's worked example.
    xv = np.array([[0, 1, 2, 3], [100, 200, 300, 400]], np.uint32)
    g = np.trunc(xv.astype(np.float64) * 255.0 / 400).astype(np.uint8)
    assert list(g.ravel()) == [0, 0, 1, 1, 63, 127, 191, 255]
    # Neutral neighbourhood: the output equals the input.
    flat = np.full((60, 60), 148, np.uint8)  # 148 / 255 = 0.580...
    assert abs(int(adaptive_gamma(flat)[30, 30]) - 148) <= 1


def main():
    check_rules()
    rng = np.random.RandomState(20261216)

    raw = np.rint(scene(FP_W, FP_H, 2000, 40000, rng)).astype("<u2")
    ori = (255 - fp_tone(fp_normalise(raw))).astype(np.uint8)
    cl = clahe(ori, 2.0, 10)
    gam = adaptive_gamma(cl)

    fres = multi_scale(gam)

    xraw = np.rint(scene(XV_W, XV_H, 900, 16383, rng)).astype("<u4")
    xn = np.trunc(xraw.astype(np.float64) * 255.0 / float(xraw.max())).astype(np.uint8)
    xres = clahe(xn, 0.5, 10)

    # The frames must tell the rules apart, or a changed rule would pass.
    assert not np.array_equal(cl, clahe(ori, 2.5, 10)), "clip limit 2.5 indistinguishable"
    assert not np.array_equal(cl, clahe(ori, 2.0, 8)), "tile grid 8 indistinguishable"
    assert not np.array_equal(xres, clahe(xn, 0.6, 10)), "clip limit 0.6 indistinguishable"
    assert not np.array_equal(xres, clahe(xn, 0.5, 8)), "XV tile grid 8 indistinguishable"
    assert np.abs(gam.astype(int) - adaptive_gamma(cl, kernel=7).astype(int)).max() > 2, "kernel size"
    assert np.abs(gam.astype(int) - adaptive_gamma(cl, k=F32(0.5)).astype(int)).max() > 2, "k"

    msin = np.rint(scene(MS_W, MS_H, 30, 225, rng)).astype(np.uint8)
    msout = multi_scale(msin)
    for name, other in (
        ("five reductions", multi_scale(msin, most=5)),
        ("power 0.7", multi_scale(msin, power=0.7)),
        ("knee 28", multi_scale(msin, knee=28.0)),
        ("linear below 3", multi_scale(msin, linear=3.0)),
    ):
        # The program may differ by one on a tenth of a percent of pixels;
        # a changed rule moves far more of them.
        assert (msout != other).mean() > 0.1, name

    out = {
        "flatpanel_raw.u16": raw,
        "flatpanel_ori_sdk.u8": ori,
        "flatpanel_clahe.u8": cl,
        "flatpanel_gamma.u8": gam,
        "flatpanel_result.u8": fres,
        "xv_raw.u32": xraw,
        "xv_normalised.u8": xn,
        "xv_result.u8": xres,
        "musica_in.u8": msin,
        "musica_out.u8": msout,
    }
    for name, data in out.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(np.ascontiguousarray(data).tobytes())
        print(f"{name}: {data.shape[1]} x {data.shape[0]} {data.dtype}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
