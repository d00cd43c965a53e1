// The page of two measures, drawn on one canvas: the three bars, the tile of every row and the
// two cursor markers, at the places the desktop window puts its boxes. The canvas holds a
// pixel for every pixel of the screen, and every edge is rounded where it lies, so that at
// any scale (125 %, 150 % ...) neighbouring rows share their edges and no seam shows.

export const kRowLeft = 14;
export const kRowWidth = 150;
export const kRowHeight = 15;
export const kPageRows = 32;
const kFirstRowTop = 28;
const kMiddleBarHeight = 6;
const kBarTops = [23, 268, 514];
const kBarSize = [180, 6];
const kMarkerLefts = [0, 164];
const kMarkerWidth = 14;
const kMarkerColour = "#ff8000";
export const kWidth = 180;
export const kHeight = 529;

// The top of page row `row` and of the markers beside it.
export function rowTop(row) {
    return kFirstRowTop + kRowHeight * row + kMiddleBarHeight * Math.trunc(row / 16);
}

// The page row under `y` (from the page's top) with `x` between the row's edges, or -1.
export function rowAt(x, y) {
    if (x < kRowLeft || x >= kRowLeft + kRowWidth) return -1;
    for (let row = 0; row < kPageRows; ++row) {
        if (y >= rowTop(row) && y < rowTop(row) + kRowHeight) return row;
    }
    return -1;
}

// A picture decoded off the page's thread, ready to draw.
async function loadPicture(source) {
    const response = await fetch(source);
    if (!response.ok) throw new Error(`${source}: ${response.status} ${response.statusText}`);
    return createImageBitmap(await response.blob());
}

export async function loadPictures() {
    const pictures = await Promise.all(["0", "1", "2", "3", "4", "unknown", "bar"].map((name) => loadPicture(`pic/${name}.bmp`)));
    return {tiles: pictures.slice(0, 5), unknown: pictures[5], bar: pictures[6]};
}

export class PageView {
    constructor(canvas, pictures) {
        this.canvas = canvas;
        this.pictures = pictures;
        this.state = null;
    }

    // Gives the canvas `width` × `height` device pixels over its 180 × 529 CSS pixels.
    resize(width, height) {
        this.canvas.width = width;
        this.canvas.height = height;
        if (this.state) this.draw(this.state);
    }

    // Draws `image` over the box at left `x`, top `y`, `width` × `height` CSS pixels, its
    // edges at the device pixels where they lie.
    put(image, x, y, width, height) {
        const sx = this.canvas.width / kWidth,
            sy = this.canvas.height / kHeight;
        const left = Math.round(x * sx),
            top = Math.round(y * sy);
        const right = Math.round((x + width) * sx),
            bottom = Math.round((y + height) * sy);
        const context = this.canvas.getContext("2d");
        if (typeof image === "string") {
            context.fillStyle = image;
            context.fillRect(left, top, right - left, bottom - top);
        } else {
            context.drawImage(image, left, top, right - left, bottom - top);
        }
    }

    // state: {steps: the step value of each of the 32 rows, cursorRow}
    draw(state) {
        this.state = state;
        const context = this.canvas.getContext("2d");
        context.imageSmoothingEnabled = false;
        context.clearRect(0, 0, this.canvas.width, this.canvas.height);
        for (const top of kBarTops) this.put(this.pictures.bar, 0, top, ...kBarSize);
        state.steps.forEach((value, row) => {
            const tile = value >= 0 && value < this.pictures.tiles.length ? this.pictures.tiles[value] : this.pictures.unknown;
            this.put(tile, kRowLeft, rowTop(row), kRowWidth, kRowHeight);
        });
        for (const left of kMarkerLefts) this.put(kMarkerColour, left, rowTop(state.cursorRow), kMarkerWidth, kRowHeight);
    }
}
