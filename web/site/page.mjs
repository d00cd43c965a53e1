// The page of two measures, drawn on one canvas: the three bars, the tile of every row and the
// two cursor markers, at the places the core's layout gives (those of the desktop window's
// boxes). The canvas holds a pixel for every pixel of the screen, and every edge is rounded
// where it lies, so that at any scale (125 %, 150 % ...) neighbouring rows share their edges
// and no seam shows.

// The core's pictures (core.pictures()), ready to draw: each on a canvas of its own, made at
// once, with no decoding to wait for.
export function loadPictures(core) {
    const onCanvas = (image) => {
        const canvas = new OffscreenCanvas(image.width, image.height);
        canvas.getContext("2d").putImageData(image, 0, 0);
        return canvas;
    };
    const {tiles, unknown, bar} = core.pictures();
    return {tiles: tiles.map(onCanvas), unknown: onCanvas(unknown), bar: onCanvas(bar)};
}

export class PageView {
    // `makePictures`: makes the pictures the page is drawn from (loadPictures), when first
    // needed; `layout`: the core's layout of the page, in CSS pixels.
    constructor(canvas, makePictures, layout) {
        this.canvas = canvas;
        this.makePictures = makePictures;
        this.pictures = null;
        this.layout = layout;
        this.state = null;
        canvas.style.width = `${layout.columnWidth}px`;
        canvas.style.height = `${layout.clientHeight}px`;
    }

    // The page row under (`x`, `y`), in CSS pixels from the page's top left corner, or -1.
    rowAt(x, y) {
        const {rowLeft, rowWidth, rowHeight, rowTops} = this.layout;
        if (x < rowLeft || x >= rowLeft + rowWidth) return -1;
        return rowTops.findIndex((top) => y >= top && y < top + rowHeight);
    }

    // Makes the pictures unless they are made: the first draw does, or an idle moment before it.
    preparePictures() {
        this.pictures ??= this.makePictures();
    }

    // Gives the canvas `width` × `height` device pixels over its CSS pixels.
    resize(width, height) {
        this.canvas.width = width;
        this.canvas.height = height;
        if (this.state) this.draw(this.state);
    }

    // Draws `image` over the box at left `x`, top `y`, `width` × `height` CSS pixels, its
    // edges at the device pixels where they lie.
    put(image, x, y, width, height) {
        const sx = this.canvas.width / this.layout.columnWidth;
        const sy = this.canvas.height / this.layout.clientHeight;
        const left = Math.round(x * sx);
        const top = Math.round(y * sy);
        const right = Math.round((x + width) * sx);
        const bottom = Math.round((y + height) * sy);
        const context = this.canvas.getContext("2d");
        if (typeof image === "string") {
            context.fillStyle = image;
            context.fillRect(left, top, right - left, bottom - top);
        } else {
            context.drawImage(image, left, top, right - left, bottom - top);
        }
    }

    // state: {steps: the step value of each page row, cursorRow}
    draw(state) {
        this.state = state;
        this.preparePictures();
        const {columnWidth, barTops, barHeight, rowLeft, rowWidth, rowHeight, rowTops, markerLefts, markerWidth, markerColour} =
            this.layout;
        const context = this.canvas.getContext("2d");
        context.imageSmoothingEnabled = false;
        context.clearRect(0, 0, this.canvas.width, this.canvas.height);
        for (const top of barTops) this.put(this.pictures.bar, 0, top, columnWidth, barHeight);
        state.steps.forEach((value, row) => {
            const tile = value >= 0 && value < this.pictures.tiles.length ? this.pictures.tiles[value] : this.pictures.unknown;
            this.put(tile, rowLeft, rowTops[row], rowWidth, rowHeight);
        });
        for (const left of markerLefts) this.put(markerColour, left, rowTops[state.cursorRow], markerWidth, rowHeight);
    }
}
