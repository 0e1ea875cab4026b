"""Renders the drawings of this folder into resources/img. Run it through scripts/art."""

import re
import subprocess
import sys
from pathlib import Path
from string import Template

ART = Path(__file__).resolve().parent
IMAGES = ART.parent / "img"

CELL_WIDTH, CELL_HEIGHT = 6, 11
GLYPH_ROWS, GLYPH_TOP = 9, 2
# As knob.svg and meter.svg draw them: the knob's travel in degrees, the length of its track at
# that travel, and the height of a full meter.
KNOB_TRAVEL, KNOB_TRACK_LENGTH = 270, 94.25
METER_HEIGHT = 50


def document(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def drawing(name, **values):
    """A drawing with its $placeholders filled in and the product's mark at hand."""
    svg = Template((ART / name).read_text()).substitute(values)
    mark = f"<defs>{(ART / 'mark.svg').read_text()}</defs>" if "#mark" in svg else ""
    return svg.replace("mark.svg#mark", "#mark").replace("</svg>", mark + "</svg>")


def strip(name, count, values_at):
    """`count` stacked frames of a drawing; `values_at` fills it in for a position from 0 to 1."""
    frames = [drawing(name, **values_at(i / (count - 1))) for i in range(count)]
    width, height = map(int, re.search(r'width="(\d+)" height="(\d+)"', frames[0]).groups())
    body = "".join(f'<g transform="translate(0 {i * height})">{frame}</g>'
                   for i, frame in enumerate(frames))
    return document(width, height * count, body)


def font(colour):
    lines = (ART / "font.txt").read_text().splitlines()
    rows = [line.split() for line in lines if line and not line.startswith(";")]
    glyphs = [glyph for top in range(0, len(rows), GLYPH_ROWS)
              for glyph in zip(*rows[top:top + GLYPH_ROWS])]
    path = "".join(f"M{i * CELL_WIDTH + x} {GLYPH_TOP + y}h1v1h-1z"
                   for i, glyph in enumerate(glyphs)
                   for y, row in enumerate(glyph)
                   for x, pixel in enumerate(row) if pixel == "#")
    return document(len(glyphs) * CELL_WIDTH, CELL_HEIGHT, f'<path fill="{colour}" d="{path}"/>')


def main(web_address):
    shown_address = re.sub(r"^\w+://|/$", "", web_address).replace("&", "&amp;")
    images = {
        "zs_knob.60.png": strip("knob.svg", 60, lambda v: {
            "arc": KNOB_TRACK_LENGTH * v, "angle": KNOB_TRAVEL * v - KNOB_TRAVEL // 2}),
        "zs_bg.png": drawing("background.svg"),
        "zs_font.png": font("#000"),
        "zs_about.png": drawing("about.svg", web_address=shown_address),
        "zs_tick.png": drawing("tick.svg"),
        "zs_meter.26.png": strip("meter.svg", 26, lambda v: {"height": round(METER_HEIGHT * v)}),
        "zs_led.24.png": strip("led.svg", 24, lambda v: {"glow": v}),
        "zs_slhandle.png": drawing("fader-handle.svg"),
        "zs_font_white.png": font("#fff"),
        "zs_banner.png": drawing("banner.svg"),
        "zs_helpswitch.png": drawing("help-switch.svg"),
        "zs_htpanel.png": drawing("help-panel.svg"),
    }
    for name, svg in images.items():
        command = ["rsvg-convert", "--stylesheet", ART / "style.css", "--output", IMAGES / name]
        subprocess.run(command, input=svg.encode(), check=True)


if __name__ == "__main__":
    main(sys.argv[1])
