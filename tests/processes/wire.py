"""Just enough WebSocket and protobuf to send the server a command from outside the client."""
import socket

REGISTER, LOGIN, INVENTORY, ADD_RESOURCES = 100, 110, 402, 700


def varint(number):
    return bytes([number]) if number < 128 else bytes([number & 127 | 128]) + varint(number >> 7)


def encode(fields):
    """Field numbers with whole numbers or bytes."""
    return b"".join(
        varint(number << 3) + varint(value)
        if isinstance(value, int)
        else varint(number << 3 | 2) + varint(len(value)) + value
        for number, value in fields.items()
    )


def decode(message):
    """Field numbers with the lists of their values."""
    stream, fields = iter(message), {}

    def number(first):
        return first if first < 128 else first & 127 | number(next(stream)) << 7

    for first in stream:
        key, value = number(first), number(next(stream))
        fields.setdefault(key >> 3, []).append(bytes(next(stream) for _ in range(value)) if key & 7 else value)
    return fields


class Connection:
    def __init__(self, port):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=10)
        self.socket.sendall(
            b"GET /master/client HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            b"Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n"
        )
        self.stream = self.socket.makefile("rb")
        while self.stream.readline().strip():
            pass
        self.sequence = 0

    def read(self, count):
        data = self.stream.read(count)
        if len(data) < count:
            raise ConnectionError("the server is gone")
        return data

    def send(self, command, fields):
        """The fields of the successful answer. Pushes are skipped."""
        self.sequence += 1
        frame = encode({1: command, 2: self.sequence, 3: encode(fields)})
        self.socket.sendall(bytes([0x82, 0x80 | len(frame), 0, 0, 0, 0]) + frame)
        while True:
            size = self.read(2)[1]
            answer = decode(self.read(size if size < 126 else int.from_bytes(self.read(2), "big")))
            if answer.get(2) == [self.sequence]:
                assert answer[3] == [200], f"command {command} was refused with {answer[3]}"
                return decode(answer.get(4, [b""])[0])
