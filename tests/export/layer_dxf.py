"""Reads every DXF file of a folder (or the one file given) with ezdxf, an
independent reader, and prints what the layer tests check, one tab-separated
line each, led by the file's name: the audit errors, the layer table, and
every entity of every block with its layer (the model and paper spaces and
the anonymous dimension blocks among them, each block's own BLOCK entity
too)."""
import os
import sys

import ezdxf


def leggi(percorso):
    nome = os.path.basename(percorso)
    doc = ezdxf.readfile(percorso)
    righe = [nome + "\tERRORE\t" + str(err.message) for err in doc.audit().errors]
    righe += [nome + "\tLAYER\t" + layer.dxf.name for layer in doc.layers]
    for blocco in doc.blocks:
        righe.append("\t".join([nome, "ENTITA", blocco.name, "BLOCK", blocco.block.dxf.layer]))
        for e in blocco:
            righe.append("\t".join([nome, "ENTITA", blocco.name, e.dxftype(), e.dxf.layer]))
    return righe


def main():
    dove = sys.argv[1]
    if os.path.isdir(dove):
        file = sorted(os.path.join(dove, f) for f in os.listdir(dove) if f.endswith(".dxf"))
    else:
        file = [dove]
    righe = []
    for percorso in file:
        righe += leggi(percorso)
    sys.stdout.write("\n".join(righe) + "\n")


if __name__ == "__main__":
    main()
