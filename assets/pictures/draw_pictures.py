#!/usr/bin/env python3
"""Draws the small template pictures the assistant looks for on the game
screen and writes each one beside this script as a 24-bit uncompressed BMP
file, plus README.md listing them.

These are our own drawings, not copies of the game's art. Every picture has
the exact size the program expects. Two kinds exist:

* "image" pictures: a shape on a background of the picture's key colour;
  key-colour pixels count as transparent when the program compares the
  picture with the screen, so the shape itself never uses that colour.
* "glyph" pictures: text whose pixels have exactly the glyph colour on a dark
  ground; the program keeps only the glyph-colour pixels.

The program cuts every colour channel to its top 5 bits (mask 0xF8) before
comparing, so every drawn colour uses channel values that are multiples of 8,
and no drawn colour may mask to the same value as the key or glyph colour.

Usage:
  python3 draw_pictures.py           draw all pictures, write them and README.md
  python3 draw_pictures.py --check   only check the .bmp files that are there
                                     (for example after replacing one with a
                                     crop of the real game)
"""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MASK = 0xF8


def masked(colour):
    return tuple(c & MASK for c in colour)


# ---------------------------------------------------------------- BMP files

def bmp_bytes(rows):
    """A 24-bit BMP file of `rows` (top row first, each a list of (r, g, b)):
    bottom-up rows of B, G, R bytes, each row padded to 4 bytes."""
    height = len(rows)
    width = len(rows[0])
    row_size = (width * 3 + 3) // 4 * 4
    pixel_bytes = row_size * height
    file_size = 14 + 40 + pixel_bytes
    out = bytearray()
    # File header: signature, file size, two reserved words, pixel offset.
    out += struct.pack('<2sIHHI', b'BM', file_size, 0, 0, 54)
    # BITMAPINFOHEADER: positive height means the rows are stored bottom up;
    # compression 0 is BI_RGB (none); 2835 pixels per metre is 72 dpi.
    out += struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0,
                       pixel_bytes, 2835, 2835, 0, 0)
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(row_size - len(line))
        out += line
    assert len(out) == file_size
    return bytes(out)


def read_bmp(path):
    """The rows (top first) of a 24-bit uncompressed BMP file, after checking
    its headers; raises ValueError on anything else."""
    with open(path, 'rb') as f:
        data = f.read()
    if len(data) < 54 or data[:2] != b'BM':
        raise ValueError('not a BMP file')
    _, file_size, _, _, offset = struct.unpack_from('<2sIHHI', data, 0)
    (header_size, width, height, planes, bits, compression,
     _, _, _, _, _) = struct.unpack_from('<IiiHHIIiiII', data, 14)
    if file_size != len(data):
        raise ValueError('file size field %d, file has %d bytes' % (file_size, len(data)))
    if header_size < 40 or planes != 1 or bits != 24 or compression != 0:
        raise ValueError('not a 24-bit uncompressed BMP')
    if width <= 0 or height == 0:
        raise ValueError('bad dimensions')
    bottom_up = height > 0
    height = abs(height)
    row_size = (width * 3 + 3) // 4 * 4
    if offset + row_size * height > len(data):
        raise ValueError('pixel data shorter than the dimensions need')
    rows = []
    for i in range(height):
        start = offset + i * row_size
        row = []
        for x in range(width):
            b, g, r = data[start + 3 * x:start + 3 * x + 3]
            row.append((r, g, b))
        rows.append(row)
    if bottom_up:
        rows.reverse()
    return rows


# ------------------------------------------------------------ drawing aids

def from_map(lines, legend):
    """Rows of colours from a character map: each character is one pixel,
    `legend` gives its colour."""
    width = len(lines[0])
    rows = []
    for line in lines:
        assert len(line) == width, 'ragged map line %r' % line
        rows.append([legend[ch] for ch in line])
    return rows


def blank(width, height, colour_at):
    """Rows filled by `colour_at(x, y)`."""
    return [[colour_at(x, y) for x in range(width)] for y in range(height)]


# Digits and colon of the countdown texts: 1-pixel strokes, 5 x 9 pixels
# (the colon 1 pixel wide).
DIGITS = {
    '0': [
        '.###.',
        '#...#',
        '#...#',
        '#...#',
        '#...#',
        '#...#',
        '#...#',
        '#...#',
        '.###.',
    ],
    '4': [
        '...#.',
        '..##.',
        '.#.#.',
        '#..#.',
        '#..#.',
        '#####',
        '...#.',
        '...#.',
        '...#.',
    ],
    '5': [
        '#####',
        '#....',
        '#....',
        '####.',
        '....#',
        '....#',
        '....#',
        '#...#',
        '.###.',
    ],
    ':': [
        '.',
        '.',
        '#',
        '#',
        '.',
        '.',
        '#',
        '#',
        '.',
    ],
}


def draw_strokes(rows, bitmap, left, top, colour, shadow):
    """Paints the '#' cells of `bitmap` at (left, top) in `colour`, and a
    one-pixel `shadow` right of and below each stroke pixel where the
    ground still shows, as rendered text on the game's panels has."""
    height = len(rows)
    width = len(rows[0])
    cells = [(left + x, top + y)
             for y, line in enumerate(bitmap)
             for x, ch in enumerate(line) if ch == '#']
    stroke = set(cells)
    for x, y in cells:
        for sx, sy in ((x + 1, y), (x, y + 1)):
            if (sx, sy) not in stroke and 0 <= sx < width and 0 <= sy < height:
                rows[sy][sx] = shadow
    for x, y in cells:
        rows[y][x] = colour


def text_picture(width, height, text, left, top, gap, colour, shadow, ground_at):
    """A countdown text: the characters of `text` side by side, `gap`
    pixels apart, starting at (left, top), on the ground `ground_at(x, y)`."""
    rows = blank(width, height, ground_at)
    x = left
    for ch in text:
        bitmap = DIGITS[ch]
        draw_strokes(rows, bitmap, x, top, colour, shadow)
        x += len(bitmap[0]) + gap
    assert x - gap <= width, 'text %r does not fit in %d pixels' % (text, width)
    return rows


def dark_ground(x, y):
    """The dark panel behind the countdown texts: a faint vertical gradient
    with a slightly lighter pixel every few columns, like a textured panel."""
    step = 8 * (y // 4)
    grain = 8 if (x + y) % 7 == 0 else 0
    return (0x10 + step, 0x18 + step + grain, 0x20 + step)


# ------------------------------------------------------------- the pictures

GREEN = (0, 255, 0)
YELLOW_KEY = (255, 255, 0)
WHITE = (255, 255, 255)
RED = (255, 0, 0)
TIMER_BLUE = (0, 168, 255)


def timer_0005():
    # 0 0 : 0 5 : with 2-pixel gaps is 32 pixels wide; 4 to the left.
    return text_picture(41, 12, '00:05:', 4, 1, 2, GREEN, (0x00, 0x58, 0x00), dark_ground)


def timer_0004():
    return text_picture(42, 14, '00:04:', 5, 2, 2, GREEN, (0x00, 0x58, 0x00), dark_ground)


def timer_zero():
    # 00:00:00 with 2-pixel gaps is 46 pixels wide; 6 to the left.
    return text_picture(59, 11, '00:00:00', 6, 1, 2, TIMER_BLUE, (0x00, 0x38, 0x58), dark_ground)


def map_grind_1():
    return from_map([
        '.A',
        'AB',
        'BD',
        'BD',
        'DB',
        'BA',
        'AC',
        'BA',
        'DB',
        'BD',
        'AB',
        'CA',
        'C.',
    ], {'.': YELLOW_KEY, 'A': (0x00, 0xC8, 0xF0), 'B': (0x40, 0xE0, 0xF8),
        'C': (0x00, 0x90, 0xB8), 'D': (0x88, 0xF0, 0xF8)})


def map_grind_2():
    return from_map([
        '.WC',
        'WWC',
        'WCA',
        'CWA',
        'WCC',
        'CAB',
        '.CB',
    ], {'.': YELLOW_KEY, 'W': (0xE8, 0xF8, 0xF8), 'C': (0x90, 0xE8, 0xF8),
        'A': (0x40, 0xC0, 0xE0), 'B': (0x18, 0x88, 0xB0)})


def map_grind_3():
    # A deeper cyan than MapGrindMark1, with its light side on the right.
    return from_map([
        'E.',
        'GF',
        'EF',
        'GE',
        'EF',
        'FE',
        'GF',
        'EF',
        'GE',
        '.E',
    ], {'.': YELLOW_KEY, 'E': (0x00, 0xA0, 0xD0), 'F': (0x58, 0xF8, 0xF8),
        'G': (0x08, 0x70, 0x98)})


CLOSE_YELLOWS = {'Y': (0xF8, 0xD8, 0x20), 'O': (0xE0, 0xA8, 0x08),
                 'L': (0xF8, 0xF0, 0x88), 'D': (0x98, 0x68, 0x00)}


def close_mark_1():
    return from_map([
        '..LYYO',
        '.LYYOD',
        'LYOODD',
    ], dict(CLOSE_YELLOWS, **{'.': GREEN}))


def close_mark_2():
    return from_map([
        'YYYLL..',
        'OYYYLL.',
        'DOOYYYL',
    ], dict(CLOSE_YELLOWS, **{'.': GREEN}))


def close_mark_3():
    return from_map([
        '.LML',
        'LDML',
        'MEDL',
        'LMDE',
        'LLMD',
    ], {'.': GREEN, 'L': (0xE8, 0xE0, 0xD0), 'M': (0xB8, 0xB0, 0xA0),
        'D': (0x30, 0x28, 0x20), 'E': (0x60, 0x50, 0x40)})


def close_mark_4():
    return from_map([
        'YYO...',
        'LYYO..',
        'LLYYOD',
    ], dict(CLOSE_YELLOWS, **{'.': WHITE}))


# A square button with rounded corners and a 1-pixel X from corner to corner.
CLOSE_BUTTON_MAP = [
    '.BBBBBBBB.',
    'BHHHHHHHHB',
    'BRXRRRRXRB',
    'BRSXRRXSRB',
    'BRRSXXSRRB',
    'BRRRXXRRRB',
    'BRRXSSXRRB',
    'BRXSRRSXRB',
    'BDDDDDDDDB',
    '.BBBBBBBB.',
]


def close_button():
    return from_map(CLOSE_BUTTON_MAP, {
        '.': GREEN, 'B': (0x78, 0x08, 0x08), 'H': (0xF0, 0x60, 0x50),
        'R': (0xD8, 0x20, 0x18), 'S': (0x98, 0x10, 0x10),
        'D': (0xA8, 0x18, 0x10), 'X': (0xF8, 0xE8, 0xE0)})


def close_button_lit():
    return from_map(CLOSE_BUTTON_MAP, {
        '.': GREEN, 'B': (0x88, 0x40, 0x00), 'H': (0xF8, 0xC0, 0x60),
        'R': (0xF8, 0x88, 0x20), 'S': (0xC0, 0x60, 0x08),
        'D': (0xD0, 0x68, 0x10), 'X': (0xF8, 0xF8, 0xE0)})


def adventure_mark_1():
    return from_map([
        '.LY',
        'LYB',
        'LYB',
        'YBD',
        'YBD',
        'LYB',
        'YBD',
        'BDD',
        'YBD',
        'LYB',
        '.YB',
    ], {'.': WHITE, 'Y': (0xD8, 0xB0, 0x40), 'B': (0x98, 0x70, 0x20),
        'D': (0x68, 0x48, 0x10), 'L': (0xF0, 0xD0, 0x70)})


def adventure_mark_2():
    return from_map([
        '.LLMMMNN.',
        'LMMNNNDDN',
        'MNNDDNNM.',
    ], {'.': RED, 'L': (0x70, 0xA8, 0xF0), 'M': (0x30, 0x70, 0xD0),
        'N': (0x18, 0x48, 0xA8), 'D': (0x08, 0x28, 0x68)})


GOLD = {'G': (0xF0, 0xC8, 0x40), 'g': (0xC0, 0x90, 0x20), 'd': (0x80, 0x58, 0x10),
        'L': (0xF8, 0xE8, 0x98), 'i': (0x38, 0x28, 0x18)}


def treasure_mark_1():
    # Top-left corner of a golden frame around a dark panel.
    return from_map([
        '...dgGGGGGGG',
        '..dGLLLLLLLL',
        '.dGLGggggggg',
        'dGLgdddddddd',
        'gLgdiiiiiiii',
        'GLgdiiiiiiii',
    ], dict(GOLD, **{'.': RED}))


def treasure_mark_2():
    # Bottom-right corner of the same kind of frame.
    return from_map([
        'iiiiiiiidgLG',
        'iiiiiiiidgLG',
        'ddddddddggLG',
        'ggggggggGLGd',
        'LLLLLLLLLGd.',
        'GGGGGGGGGd..',
        'ddddddddd...',
    ], dict(GOLD, **{'.': RED}))


def treasure_mark_3():
    return from_map([
        '.LBb',
        'LBbD',
        'LBbD',
        'BbDD',
        'LBbD',
        'LLBb',
        '.LB.',
    ], {'.': RED, 'L': (0xA0, 0xB0, 0xC0), 'B': (0x70, 0x80, 0x98),
        'b': (0x50, 0x60, 0x78), 'D': (0x38, 0x40, 0x50)})


def treasure_mark_4():
    return from_map([
        '.WWL.',
        'WWLLM',
        'WLLMM',
        'LLMMD',
        '.MMD.',
    ], {'.': RED, 'W': (0xD0, 0xD8, 0xE8), 'L': (0xB0, 0xC0, 0xD0),
        'M': (0x90, 0xA0, 0xB8), 'D': (0x68, 0x78, 0x90)})


BUTTON_YELLOWS = {'Y': (0xF8, 0xD0, 0x30), 'L': (0xF8, 0xE8, 0x90),
                  'O': (0xE8, 0xA8, 0x10), 'B': (0x90, 0x60, 0x08),
                  'T': (0x60, 0x30, 0x08), 'd': (0x58, 0x38, 0x08)}


def treasure_mark_5():
    # Top-left of a yellow button: rounded border, light top edge, the
    # first strokes of its caption.
    return from_map([
        '..BBBBBBBBBB',
        '.BLLLLLLLLLL',
        'BLYYYYYYYYYY',
        'BYYYTYYTTYYY',
    ], dict(BUTTON_YELLOWS, **{'.': RED}))


def treasure_mark_6():
    # Bottom-right of the yellow button with its shadow.
    return from_map([
        'YTYYYYOB',
        'YYTTYOOB',
        'OOOOOOOB',
        'BBBBBBB.',
        'dddddd..',
    ], dict(BUTTON_YELLOWS, **{'.': RED}))


def zero_digit_1():
    return from_map([
        '.MNM.',
        'LNLNL',
        'LNLNK',
        'LNKNK',
        'KNKNK',
        '.MNN.',
    ], {'.': RED, 'L': (0xF0, 0xE0, 0xC0), 'K': (0xD8, 0xC8, 0xA8),
        'N': (0x78, 0x40, 0x18), 'M': (0xB8, 0x90, 0x68)})


def zero_digit_2():
    # A wider, darker 0 on a yellower ground.
    return from_map([
        '.DDD.',
        'DMWMD',
        'DWWVD',
        'DWVVD',
        'DMVMD',
        '.DDM.',
    ], {'.': RED, 'W': (0xE0, 0xD0, 0xA8), 'V': (0xC8, 0xB8, 0x90),
        'D': (0x50, 0x28, 0x08), 'M': (0xA0, 0x78, 0x48)})


# A small rounded marker with a dark outline and a light upper-left.
def mine_mark_yellow():
    return from_map([
        '..OOO..',
        '.OLYYO.',
        'OLYYYAO',
        '.OYAAO.',
        '..OOO..',
    ], {'.': GREEN, 'O': (0x70, 0x50, 0x00), 'L': (0xF8, 0xF0, 0x80),
        'Y': (0xF8, 0xD8, 0x00), 'A': (0xC8, 0xA0, 0x00)})


def mine_mark_green():
    return from_map([
        '..OOO..',
        '.OLGGO.',
        'OGGDDGO',
        '.OOOOO.',
    ], {'.': GREEN, 'O': (0x18, 0x38, 0x10), 'L': (0x88, 0xE0, 0x68),
        'G': (0x30, 0xB0, 0x30), 'D': (0x10, 0x60, 0x10)})


def mine_mark_red():
    return from_map([
        '..OOOO..',
        '.OLRRRO.',
        'OLRRRRDO',
        '.ORDDDO.',
        '..OOOO..',
    ], {'.': GREEN, 'O': (0x48, 0x08, 0x08), 'L': (0xF8, 0x88, 0x78),
        'R': (0xE0, 0x28, 0x20), 'D': (0x98, 0x10, 0x10)})


def unowned_mine():
    return from_map([
        '.WL',
        'WLB',
        'LBB',
        'LBD',
        'BBD',
        'LBD',
        '.BD',
    ], {'.': RED, 'W': (0xB0, 0xD0, 0xF8), 'L': (0x68, 0xA0, 0xF0),
        'B': (0x20, 0x60, 0xD0), 'D': (0x10, 0x38, 0x88)})


def order_mark_1():
    return from_map([
        '.EEF',
        'EEFG',
        'EFGG',
        'FFGH',
        'FGHH',
        '.GH.',
    ], {'.': GREEN, 'E': (0xE8, 0xD8, 0xB0), 'F': (0xD0, 0xC0, 0x98),
        'G': (0xB0, 0x98, 0x70), 'H': (0x88, 0x70, 0x50)})


def order_mark_2():
    return from_map([
        '.EEV',
        'EEVV',
        'EVVW',
        'VVWW',
        'VWWX',
        'WWXX',
        '.WX.',
    ], {'.': GREEN, 'E': (0xD8, 0xD0, 0xA0), 'V': (0xA8, 0xB8, 0x78),
        'W': (0x80, 0x98, 0x58), 'X': (0x58, 0x70, 0x38)})


def order_mark_3():
    return from_map([
        '.P',
        'PQ',
        'PQ',
        'QR',
        'PQ',
        'QQ',
        'QR',
        'PQ',
        'PR',
        'QR',
        'PQ',
        'Q.',
    ], {'.': GREEN, 'P': (0xF8, 0xF0, 0xB8), 'Q': (0xE8, 0xD8, 0x98),
        'R': (0xD0, 0xB8, 0x78)})


def order_mark_4():
    # Deeper yellows than OrderMark3 and the light side on the left.
    return from_map([
        'S.',
        'ST',
        'TU',
        'SU',
        'ST',
        'TU',
        'TU',
        'SU',
        'ST',
        'TT',
        'SU',
        '.T',
    ], {'.': GREEN, 'S': (0xF0, 0xE0, 0x98), 'T': (0xC8, 0xB0, 0x68),
        'U': (0xA8, 0x90, 0x50)})


# Two blocky 13 x 13 characters for the caption 立即 ("at once").
NOW_GLYPHS = [
    [
        '......#......',
        '......##.....',
        '.###########.',
        '.............',
        '..#.......#..',
        '...#......#..',
        '...#.....#...',
        '....#....#...',
        '....#...#....',
        '.....#..#....',
        '.....#.#.....',
        '#############',
        '.............',
    ],
    [
        '..#..........',
        '######.######',
        '#....#.#....#',
        '######.#....#',
        '#....#.#....#',
        '######.#....#',
        '#......#....#',
        '#..#...#..###',
        '#...#..#.....',
        '#....#.#.....',
        '#.##..##.....',
        '##.....#.....',
        '.......#.....',
    ],
]


def now_mark():
    width, height = 32, 15

    def ground(x, y):
        if (x in (0, width - 1) and y in (0, height - 1)) or \
           (x, y) in ((1, 0), (0, 1), (width - 2, 0), (width - 1, 1),
                      (0, height - 2), (1, height - 1),
                      (width - 1, height - 2), (width - 2, height - 1)):
            return RED  # rounded corners of the label
        step = 8 * (y // 5)
        return (0x18 + step, 0x20 + step, 0x18 + step)

    rows = blank(width, height, ground)
    for i, glyph in enumerate(NOW_GLYPHS):
        draw_strokes(rows, glyph, 2 + 15 * i, 1, (0x50, 0xF0, 0x30), (0x20, 0x78, 0x18))
    return rows


def event_frame():
    width, height = 15, 14

    def colour_at(x, y):
        if x in (0, width - 1) and y in (0, height - 1):
            return RED  # rounded corners
        edge = min(x, y, width - 1 - x, height - 1 - y)
        if edge == 0:
            return (0x60, 0x38, 0x18)  # dark outer line
        if edge == 1:
            # Bevelled brown band: light on the top and left, dark on the
            # bottom and right.
            if x == 1 or y == 1:
                return (0xC0, 0x88, 0x48)
            return (0x88, 0x50, 0x20)
        if edge == 2:
            return (0x40, 0x28, 0x18)  # inner shadow of the border
        step = 8 * (y // 4)
        return (0x18 + step, 0x18 + step, 0x20 + step)

    return blank(width, height, colour_at)


def event_entry_1():
    return from_map([
        '.WLL.',
        'WLLTT',
        'LLTTD',
        'LTTDD',
        '.TDD.',
    ], {'.': RED, 'W': (0xA8, 0xF0, 0xE0), 'L': (0x60, 0xD0, 0xC0),
        'T': (0x20, 0xA0, 0x98), 'D': (0x10, 0x68, 0x68)})


def event_entry_2():
    return from_map([
        '.HHG.',
        'HHGGI',
        'HGGII',
        'GGIIJ',
        'GIIJJ',
        '.IJJ.',
    ], {'.': RED, 'H': (0x98, 0xB8, 0xB0), 'G': (0x70, 0x98, 0x98),
        'I': (0x50, 0x70, 0x70), 'J': (0x38, 0x50, 0x50)})


def banquet_mark_1():
    return from_map([
        '.LLOOOBB.',
        'LOOOBBBDD',
        '.OBBBDDD.',
    ], {'.': GREEN, 'L': (0xF0, 0xA0, 0x50), 'O': (0xD8, 0x78, 0x28),
        'B': (0xA0, 0x50, 0x18), 'D': (0x68, 0x30, 0x08)})


def banquet_mark_2():
    # A golden bar with two rivets.
    return from_map([
        '.LLLLGLLLLLL.',
        'GGgGGGGGgGGGG',
        '.ddgddddgddd.',
    ], {'.': GREEN, 'L': (0xF8, 0xE8, 0x90), 'G': (0xF0, 0xC0, 0x38),
        'g': (0xC8, 0x90, 0x18), 'd': (0x88, 0x58, 0x08)})


def colour_text(c):
    return 'RGB(%d,%d,%d)' % c


# name, width, height, kind, key or glyph colour, what it shows, drawing
PICTURES = [
    ('TimerMark0005', 41, 12, 'glyph', GREEN, 'green countdown text 00:05: on a dark ground', timer_0005),
    ('TimerMark0004', 42, 14, 'glyph', GREEN, 'green countdown text 00:04: on a dark ground', timer_0004),
    ('TimerMarkZero', 59, 11, 'glyph', TIMER_BLUE, 'light-blue countdown text 00:00:00 on a dark ground', timer_zero),
    ('MapGrindMark1', 2, 13, 'image', YELLOW_KEY, 'cyan strip', map_grind_1),
    ('MapGrindMark2', 3, 7, 'image', YELLOW_KEY, 'white-cyan fragment', map_grind_2),
    ('MapGrindMark3', 2, 10, 'image', YELLOW_KEY, 'cyan strip, deeper than MapGrindMark1', map_grind_3),
    ('CloseMark1', 6, 3, 'image', GREEN, 'yellow fragment', close_mark_1),
    ('CloseMark2', 7, 3, 'image', GREEN, 'yellow fragment', close_mark_2),
    ('CloseMark3', 4, 5, 'image', GREEN, 'small dark-on-light fragment', close_mark_3),
    ('CloseMark4', 6, 3, 'image', WHITE, 'yellow fragment', close_mark_4),
    ('CloseButton', 10, 10, 'image', GREEN, 'red square close button with a light X', close_button),
    ('CloseButtonLit', 10, 10, 'image', GREEN, 'the close button highlighted (orange)', close_button_lit),
    ('AdventureMark1', 3, 11, 'image', WHITE, 'yellow-brown vertical strip', adventure_mark_1),
    ('AdventureMark2', 9, 3, 'image', RED, 'blue strip', adventure_mark_2),
    ('TreasureMark1', 12, 6, 'image', RED, 'golden frame fragment (top-left corner)', treasure_mark_1),
    ('TreasureMark2', 12, 7, 'image', RED, 'golden frame fragment (bottom-right corner)', treasure_mark_2),
    ('TreasureMark3', 4, 7, 'image', RED, 'blue-grey fragment', treasure_mark_3),
    ('TreasureMark4', 5, 5, 'image', RED, 'light blue-grey fragment', treasure_mark_4),
    ('TreasureMark5', 12, 4, 'image', RED, 'yellow button fragment (top-left)', treasure_mark_5),
    ('TreasureMark6', 8, 5, 'image', RED, 'yellow button fragment (bottom-right)', treasure_mark_6),
    ('ZeroDigitMark1', 5, 6, 'image', RED, 'brown digit 0 on a light ground', zero_digit_1),
    ('ZeroDigitMark2', 5, 6, 'image', RED, 'brown digit 0 on a light ground, second variant', zero_digit_2),
    ('MineMarkYellow', 7, 5, 'image', GREEN, 'marker of a yellow mine', mine_mark_yellow),
    ('MineMarkGreen', 7, 4, 'image', GREEN, 'marker of a green mine', mine_mark_green),
    ('MineMarkRed', 8, 5, 'image', GREEN, 'marker of a red mine', mine_mark_red),
    ('UnownedMineMark', 3, 7, 'image', RED, 'blue strip marking a mine to take', unowned_mine),
    ('OrderMark1', 4, 6, 'image', GREEN, 'beige fragment', order_mark_1),
    ('OrderMark2', 4, 7, 'image', GREEN, 'beige-green fragment', order_mark_2),
    ('OrderMark3', 2, 12, 'image', GREEN, 'pale yellow vertical strip', order_mark_3),
    ('OrderMark4', 2, 12, 'image', GREEN, 'pale yellow vertical strip, second variant', order_mark_4),
    ('NowMark', 32, 15, 'image', RED, 'green text 立即 on a dark ground', now_mark),
    ('EventFrameMark', 15, 14, 'image', RED, 'dark square with a brown border', event_frame),
    ('EventEntryMark1', 5, 5, 'image', RED, 'teal fragment', event_entry_1),
    ('EventEntryMark2', 5, 6, 'image', RED, 'grey-teal fragment', event_entry_2),
    ('BanquetMark1', 9, 3, 'image', GREEN, 'orange-brown strip', banquet_mark_1),
    ('BanquetMark2', 13, 3, 'image', GREEN, 'golden bar', banquet_mark_2),
]


# ---------------------------------------------------------------- checking

def problems_of(rows, width, height, kind, colour, drawn=True):
    """What is wrong with a picture's pixels: size, and the key or glyph
    colour rules. `drawn` adds the rules only our drawings keep (channels in
    multiples of 8, several colours)."""
    found = []
    if len(rows) != height or any(len(r) != width for r in rows):
        found.append('size %dx%d, expected %dx%d' % (len(rows[0]) if rows else 0, len(rows),
                                                  width, height))
        return found
    pixels = [p for row in rows for p in row]
    reserved = masked(colour)
    if kind == 'image':
        keys = [p for p in pixels if p == colour]
        if not keys and width * height > 4:
            found.append('no key-colour pixel')
        near_key = [p for p in pixels if p != colour and masked(p) == reserved]
        if near_key:
            found.append('%d shape pixels mask to the key colour' % len(near_key))
        shape = [p for p in pixels if p != colour]
    else:
        glyph = [p for p in pixels if p == colour]
        if not glyph:
            found.append('no glyph-colour pixel')
        near_glyph = [p for p in pixels if p != colour and masked(p) == reserved]
        if near_glyph:
            found.append('%d ground pixels mask to the glyph colour' % len(near_glyph))
        shape = [p for p in pixels if p != colour]
    if drawn:
        odd = [p for p in shape if any(c % 8 for c in p)]
        if odd:
            found.append('%d pixels with channels not multiples of 8' % len(odd))
        if len(set(shape)) < 2:
            found.append('fewer than 2 colours')
    return found


def differ_clearly(a, b):
    """Whether two pictures have a place where some channel differs by more
    than 16, within the area both cover."""
    for y in range(min(len(a), len(b))):
        for x in range(min(len(a[0]), len(b[0]))):
            if any(abs(p - q) > 16 for p, q in zip(a[y][x], b[y][x])):
                return True
    return False


PAIRS_TO_TELL_APART = [('CloseButton', 'CloseButtonLit'), ('ZeroDigitMark1', 'ZeroDigitMark2'),
                       ('OrderMark3', 'OrderMark4'), ('MapGrindMark1', 'MapGrindMark3')]


def check_files():
    """Reads back every picture file and reports what is wrong; the number
    of problems found."""
    count = 0
    for name, width, height, kind, colour, _, _ in PICTURES:
        path = os.path.join(HERE, name + '.bmp')
        try:
            rows = read_bmp(path)
        except (OSError, ValueError) as e:
            print('%s: %s' % (name, e))
            count += 1
            continue
        for problem in problems_of(rows, width, height, kind, colour, drawn=False):
            print('%s: %s' % (name, problem))
            count += 1
    return count


# ------------------------------------------------------------------ README

def readme_text():
    lines = [
        '# Template pictures',
        '',
        'Small pictures the assistant looks for on the game screen. Every file here is drawn pixel by',
        'pixel by `draw_pictures.py` (run `python3 draw_pictures.py` to draw them again and rewrite this',
        'file): they are our own drawings, not copies of the game\'s art, so the pictures of the real',
        'game differ from them. A player can replace any file with a crop of their own game\'s screen of',
        'the same size, saved as a 24-bit uncompressed BMP; `python3 draw_pictures.py --check` then',
        'checks the files without drawing anything.',
        '',
        '- **image** pictures: the shape on a background of the key colour; key-colour pixels are',
        '  ignored when the picture is compared with the screen, so they may stand for anything.',
        '- **glyph** pictures: text whose pixels have exactly the glyph colour; only those pixels (and',
        '  the ground right beside them) are compared.',
        '',
        'Colours are compared with each channel cut to its top 5 bits, so drawn channels are multiples',
        'of 8. The build embeds every `.bmp` of this folder into the program (`cmake/EmbedFiles.cmake`).',
        '',
        '| Picture | Size (w x h) | Kind | Key or glyph colour | Shows |',
        '|---|---|---|---|---|',
    ]
    for name, width, height, kind, colour, what, _ in PICTURES:
        lines.append('| %s | %d x %d | %s | %s | %s |' % (name, width, height, kind,
                                                         colour_text(colour), what))
    return '\n'.join(lines) + '\n'


# -------------------------------------------------------------------- main

def main(argv):
    if argv[1:] == ['--check']:
        count = check_files()
        print('%d problem(s) in %d pictures' % (count, len(PICTURES)))
        return 1 if count else 0
    if argv[1:]:
        print(__doc__)
        return 2

    drawn = {}
    failed = False
    for name, width, height, kind, colour, _, draw in PICTURES:
        rows = draw()
        for problem in problems_of(rows, width, height, kind, colour):
            print('%s: %s' % (name, problem))
            failed = True
        drawn[name] = rows
    for a, b in PAIRS_TO_TELL_APART:
        if not differ_clearly(drawn[a], drawn[b]):
            print('%s and %s are too alike' % (a, b))
            failed = True
    if failed:
        return 1

    for name, rows in drawn.items():
        with open(os.path.join(HERE, name + '.bmp'), 'wb') as f:
            f.write(bmp_bytes(rows))
    with open(os.path.join(HERE, 'README.md'), 'w', encoding='utf-8') as f:
        f.write(readme_text())
    count = check_files()
    print('wrote %d pictures and README.md%s' % (
        len(drawn), '' if not count else '; %d problem(s) reading them back' % count))
    return 1 if count else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
