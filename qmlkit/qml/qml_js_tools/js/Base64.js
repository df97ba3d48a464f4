.pragma library

var Base64 = {
    _keyStr: "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=",

    encode: function (input) {
        var output = "";
        var i = 0;
        var bytes = Base64._utf8_encode(input);
        while (i < bytes.length) {
            var c1 = bytes.charCodeAt(i++), c2 = bytes.charCodeAt(i++), c3 = bytes.charCodeAt(i++);
            var e1 = c1 >> 2, e2 = ((c1 & 3) << 4) | (c2 >> 4), e3 = ((c2 & 15) << 2) | (c3 >> 6), e4 = c3 & 63;
            if (isNaN(c2)) { e3 = e4 = 64; } else if (isNaN(c3)) { e4 = 64; }
            output += this._keyStr.charAt(e1) + this._keyStr.charAt(e2) + this._keyStr.charAt(e3) + this._keyStr.charAt(e4);
        }
        return output;
    },

    decode: function (input) {
        var output = "";
        var i = 0;
        input = String(input).replace(/[^A-Za-z0-9\+\/\=]/g, "");
        while (i < input.length) {
            var e1 = this._keyStr.indexOf(input.charAt(i++)), e2 = this._keyStr.indexOf(input.charAt(i++));
            var e3 = this._keyStr.indexOf(input.charAt(i++)), e4 = this._keyStr.indexOf(input.charAt(i++));
            output += String.fromCharCode((e1 << 2) | (e2 >> 4));
            if (e3 !== 64 && e3 !== -1) output += String.fromCharCode(((e2 & 15) << 4) | (e3 >> 2));
            if (e4 !== 64 && e4 !== -1) output += String.fromCharCode(((e3 & 3) << 6) | e4);
        }
        return Base64._utf8_decode(output);
    },

    _utf8_encode: function (string) {
        string = String(string).replace(/\r\n/g, "\n");
        var utftext = "";
        for (var n = 0; n < string.length; n++) {
            var c = string.charCodeAt(n);
            if (c < 128) {
                utftext += String.fromCharCode(c);
            } else if (c < 2048) {
                utftext += String.fromCharCode((c >> 6) | 192, (c & 63) | 128);
            } else {
                utftext += String.fromCharCode((c >> 12) | 224, ((c >> 6) & 63) | 128, (c & 63) | 128);
            }
        }
        return utftext;
    },

    _utf8_decode: function (utftext) {
        var string = "";
        var i = 0;
        while (i < utftext.length) {
            var c = utftext.charCodeAt(i);
            if (c < 128) {
                string += String.fromCharCode(c);
                i++;
            } else if (c > 191 && c < 224) {
                string += String.fromCharCode(((c & 31) << 6) | (utftext.charCodeAt(i + 1) & 63));
                i += 2;
            } else {
                string += String.fromCharCode(((c & 15) << 12) | ((utftext.charCodeAt(i + 1) & 63) << 6)
                                              | (utftext.charCodeAt(i + 2) & 63));
                i += 3;
            }
        }
        return string;
    }
};

function encode(input) { return Base64.encode(input); }
function decode(input) { return Base64.decode(input); }
