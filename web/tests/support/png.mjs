// Reads the PNG files the browsers' screenshots are: 8-bit RGB or RGBA, not interlaced.
import zlib from "node:zlib";

// {width, height, at(x, y)}, at giving the pixel's colour as 0xRRGGBB.
export function decodePng(bytes) {
    const buffer = Buffer.from(bytes);
    let offset = 8;
    let width = 0,
        height = 0,
        channels = 0;
    const data = [];
    while (offset < buffer.length) {
        const length = buffer.readUInt32BE(offset);
        const type = buffer.toString("latin1", offset + 4, offset + 8);
        const body = buffer.subarray(offset + 8, offset + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colourType, , , interlace] = body.subarray(8);
            if (depth !== 8 || interlace !== 0 || (colourType !== 2 && colourType !== 6))
                throw new Error(`unexpected PNG: depth ${depth}, colour type ${colourType}, interlace ${interlace}`);
            channels = colourType === 6 ? 4 : 3;
        } else if (type === "IDAT") {
            data.push(body);
        }
        offset += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const left = i >= channels ? pixels[y * stride + i - channels] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
            const upLeft = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
            let value = line[i];
            if (filter === 1) value += left;
            else if (filter === 2) value += up;
            else if (filter === 3) value += (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - upLeft;
                const pa = Math.abs(p - left),
                    pb = Math.abs(p - up),
                    pc = Math.abs(p - upLeft);
                value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
            }
            pixels[y * stride + i] = value & 0xff;
        }
    }
    return {
        width,
        height,
        at(x, y) {
            const i = y * stride + x * channels;
            return (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
        },
    };
}
