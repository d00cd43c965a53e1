// Reads the 24-bit uncompressed BMP files of the site's pictures.
export function decodeBmp(bytes) {
    const buffer = Buffer.from(bytes);
    if (buffer.toString("latin1", 0, 2) !== "BM" || buffer.readUInt16LE(28) !== 24 || buffer.readUInt32LE(30) !== 0)
        throw new Error("not a 24-bit uncompressed BMP");
    const offset = buffer.readUInt32LE(10);
    const width = buffer.readInt32LE(18);
    const rawHeight = buffer.readInt32LE(22);
    const height = Math.abs(rawHeight);
    const stride = Math.ceil((width * 3) / 4) * 4;
    return {
        width,
        height,
        at(x, y) {
            const row = rawHeight > 0 ? height - 1 - y : y; // bottom-up unless the height is negative
            const i = offset + row * stride + x * 3;
            return (buffer[i + 2] << 16) | (buffer[i + 1] << 8) | buffer[i];
        },
    };
}
