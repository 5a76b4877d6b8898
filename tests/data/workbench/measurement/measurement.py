#!/usr/bin/env python3
"""Expected readings of the measuring tools, worked out from the rules:

Distance: a display pixel is 26.5993/1370 mm across and 26.5993/1360 mm
down on the nominal sensor; a line drawn on a display copy `drawn` pixels
wide of an image `image` pixels wide covers image/drawn times as many image
pixels; the calibration factor multiplies the result. Shown with one decimal.

Angle: rays at angles a1, a2 (degrees, counter-clockwise, y down on screen).
The reading is the smaller of the two angles between them; its arc starts at
the ray it turns away from and spans the reading with the sign of the turn
(counter-clockwise positive).

Implant from S (neck) to E (tip): a = direction of S->E; the tip is a half
circle of radius 30 whose centre lies 30 px back from E along the axis, drawn
in a 60 px box (corner cut toward zero) from a-90 over 180 degrees; the body
runs from the ends of that half circle back to points 45 px either side of S;
16 thread lines split the body's sides into 17 equal parts.

Writes distances.csv, angles.csv and implants.csv beside this script.
"""
import csv
import math
from pathlib import Path

HERE = Path(__file__).resolve().parent
FIELD = 26.5993


def distance(dx, dy, factor, image, drawn):
    scale = image / drawn
    return math.hypot(dx * scale * FIELD / 1370, dy * scale * FIELD / 1360) * factor


def ray_angle(vx, vy, px, py):
    return math.degrees(math.atan2(vy - py, px - vx)) % 360


def angle(a1, a2):
    turn = (a2 - a1 + 180) % 360 - 180  # signed turn in (-180, 180]
    if turn == -180:
        turn = 180
    small = abs(turn)
    # The arc leaves the ray it starts from counter-clockwise when turn > 0.
    if abs(a2 - a1) <= 180:
        start, span = a1, a2 - a1
    else:
        start = a1 if turn > 0 else a2
        span = small
    return small, start, span


def direction(deg):
    r = math.radians(deg)
    return math.cos(r), -math.sin(r)


def implant(sx, sy, ex, ey):
    a = ray_angle(sx, sy, ex, ey)
    ux, uy = direction(a)
    nx, ny = direction(a + 90)  # left of the axis on screen
    mx, my = ex - 30 * ux, ey - 30 * uy
    box = (math.trunc(mx - 30), math.trunc(my - 30), 60, 60)
    p1 = (mx + 30 * nx, my + 30 * ny)
    p2 = (mx - 30 * nx, my - 30 * ny)
    p3 = (sx + 45 * nx, sy + 45 * ny)
    p4 = (sx - 45 * nx, sy - 45 * ny)
    t1 = (p3[0] + (p1[0] - p3[0]) / 17, p3[1] + (p1[1] - p3[1]) / 17,
          p4[0] + (p2[0] - p4[0]) / 17, p4[1] + (p2[1] - p4[1]) / 17)
    return a, box, math.trunc((a - 90) * 16), p1, p2, p3, p4, t1


def main():
    with open(HERE / "distances.csv", "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["name", "dx", "dy", "factor", "image_width", "drawn_width", "mm", "text"])
        for row in [
            ("sensor width", 1370, 0, 1.0, 1370, 1370),
            ("sensor height", 0, 1360, 1.0, 1370, 1370),
            ("twice the width", 1370, 0, 1.0, 2740, 1370),
            ("display at 0.35", 100, 0, 1.0, 1370, 479),
            ("diagonal up-left", -300, -400, 1.0, 1370, 1370),
            ("calibrated 0.8", 1000, 250, 0.8, 1370, 685),
            ("zero length", 0, 0, 1.0, 1370, 1370),
            ("turned image", 0, 200, 1.0, 1360, 476),
            ("half-size display copy", 200, 0, 1.0, 1370, 685),
            # A 1000 x 1300 image in the main window's cell: shown 365 px wide.
            ("window cell across", 200, 0, 1.0, 1000, 365),
            ("window cell diagonal", -150, -120, 1.0, 1000, 365),
        ]:
            mm = distance(*row[1:])
            w.writerow([*row, repr(mm), f"{mm:.1f}mm"])

    with open(HERE / "angles.csv", "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["a1", "a2", "degrees", "start", "span", "text"])
        for a1, a2 in [(350, 10), (10, 350), (10, 100), (100, 10), (0, 180), (45, 45),
                       (30, 250), (250, 30), (0, 270), (359, 1)]:
            deg, start, span = angle(a1, a2)
            w.writerow([a1, a2, repr(deg), repr(start), repr(span), f"{deg:.1f}\u00b0"])

    with open(HERE / "implants.csv", "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["sx", "sy", "ex", "ey", "axis", "box_x", "box_y", "start16",
                    "p1x", "p1y", "p2x", "p2y", "p3x", "p3y", "p4x", "p4y",
                    "t1x1", "t1y1", "t1x2", "t1y2"])
        for s, e in [((100, 200), (300, 200)), ((300, 200), (100, 200)),
                     ((150, 300), (150, 100)), ((40, 40), (170, 121))]:
            a, box, start16, p1, p2, p3, p4, t1 = implant(*s, *e)
            w.writerow([*s, *e, repr(a), box[0], box[1], start16, *map(repr, p1 + p2 + p3 + p4 + t1)])


if __name__ == "__main__":
    main()
