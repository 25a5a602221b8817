"""Small helpers for writing SVG, and its conversion to PNG."""

import subprocess

from .errors import ContentError

FONT = "LXGW WenKai"


def document(body, width, height, view=None):
    box = " ".join(f"{value:g}" for value in view or (0, 0, width, height))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}" '
            f'preserveAspectRatio="none" font-family="{FONT}" text-anchor="middle">{body}</svg>')


def render(body, width, height, origin, view=None):
    """The PNG of a drawing, or of its part `view` (x, y, width, height). A failure is reported at `origin`."""
    try:
        result = subprocess.run(["rsvg-convert", "--unlimited"], capture_output=True,
                                input=document(body, width, height, view).encode())
    except FileNotFoundError:
        raise ContentError(*origin, "drawing it needs rsvg-convert (Debian package librsvg2-bin)") from None
    if result.returncode:
        raise ContentError(*origin, f"cannot be drawn: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def points(pairs):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in pairs)


def polygon(pairs, fill, extra=""):
    return f'<polygon points="{points(pairs)}" fill="{fill}" {extra}/>'


def ellipse(x, y, radius_x, radius_y, fill, extra=""):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{radius_x:.1f}" ry="{radius_y:.1f}" fill="{fill}" {extra}/>'


def oval(x, y, radius_x, radius_y):
    """Path data of an ellipse. All wind clockwise, so that several in one path fill as their union."""
    radius_x = round(radius_x, 2)
    arc = f"a{radius_x:g} {radius_y:.2f} 0 0 1 "
    return f"M{x - radius_x:.2f} {y:.2f}{arc}{2 * radius_x:g} 0{arc}{-2 * radius_x:g} 0z"


def smooth(pairs):
    """Path data of a curve that rounds off the corners of a polyline."""
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(pairs, pairs[1:])]
    steps = zip(pairs[1:-1], middles[1:-1] + pairs[-1:])
    return f"M{points(pairs[:1])}" + "".join(f"Q{points(step)}" for step in steps)


def _stops(stops):
    return "".join(f'<stop offset="{offset:g}" stop-color="#{color}" stop-opacity="{alpha:g}"/>'
                   for offset, color, alpha in stops)


def linear(name, stops, direction='x2="0" y2="1"'):
    """A gradient, by default downwards, of (offset, "rrggbb", opacity) stops."""
    return f'<linearGradient id="{name}" {direction}>{_stops(stops)}</linearGradient>'


def radial(name, stops, centre=""):
    return f'<radialGradient id="{name}" {centre}>{_stops(stops)}</radialGradient>'
