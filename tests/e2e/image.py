"""The pixels of a window as xwd dumps them, and what the tests look for in them."""

import struct


class Image:
    """The pixels of one window, as xwd dumps them from a 24-bit TrueColor screen."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    @classmethod
    def from_xwd(cls, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, bytes_per_line, ncolors = (
            fields[7], fields[11], fields[12], fields[19])
        if bits_per_pixel != 32:
            raise ValueError(f"xwd gave {bits_per_pixel} bits per pixel, not 32")
        start = header_size + 12 * ncolors
        rows = []
        for y in range(height):
            line = data[start + y * bytes_per_line: start + y * bytes_per_line + 4 * width]
            order = "<" if byte_order == 0 else ">"
            rows.append(struct.unpack(f"{order}{width}I", line))
        return cls(width, height, rows)

    def rgb(self, x, y):
        p = self.rows[y][x]
        return (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF

    def black_box(self, min_run=12):
        """Bounding box (left, top, right, bottom) of the pixels in horizontal runs of pure black
        at least min_run long: the selected day's cell, white on black. Text is never that wide.
        """
        box = None
        for y, row in enumerate(self.rows):
            run_start = None
            for x in range(self.width + 1):
                black = x < self.width and (row[x] & 0xFFFFFF) == 0
                if black and run_start is None:
                    run_start = x
                elif not black and run_start is not None:
                    if x - run_start >= min_run:
                        l, t, r, b = box or (run_start, y, x - 1, y)
                        box = (min(l, run_start), min(t, y), max(r, x - 1), max(b, y))
                    run_start = None
        return box
