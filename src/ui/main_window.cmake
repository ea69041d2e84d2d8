# TForm1, the message boxes, text conversion, icons.
